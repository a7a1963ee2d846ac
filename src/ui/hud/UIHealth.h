#pragma once

#include "battle/units/UnitMono.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"

namespace dralm {

/// A life bar that floats over a unit, in its camp's colour, and hides itself when the unit dies.
/// It is drawn only while it lies wholly inside the rectangle of its canvas object, so that the
/// bars of far units pass under the displays at the screen's edge instead of over them.
class UIHealth final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCanvas(Ref<Rect> rect, Ref<Canvas> camera);
    /// Also places the bar.
    void SetTarget(Ref<Transform> target);
    void SetHealthData(Ref<UnitMono> unit);

    void UpdatePosition();
    void UpdateHP(float hp, float maxHp) { m_hpSlider->SetValue(maxHp == 0 ? 0 : hp / maxHp); }
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    void OnCreate() override;
    void Follow();
    /// Draws the bar only inside its room; its CanvasGroup, when it has one, fades it out.
    void KeepInsideRoom();

    Ref<Slider> m_hpSlider;
    Ref<Image> m_fill;
    Color m_blueColor;
    Color m_redColor;
    Ref<Transform> m_targetTf;
    Ref<UnitMono> m_healthData;  // the unit, since its Health lives and goes with it
    Ref<Rect> m_canvasRect;
    Ref<Canvas> m_uiCamera;
};

}  // namespace dralm
