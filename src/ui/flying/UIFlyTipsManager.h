#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"

namespace dralm {

class UIFlyTips final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetText(const std::string& text);

private:
    Ref<Text> m_tipsTx;
};

/// Shows short texts over points of the world for a moment.
class UIFlyTipsManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void CreateTips(Ref<Transform> target, const std::string& text);

private:
    void OnCreate() override;

    Ref<Rect> m_root;
    Ref<Canvas> m_uiCamera;
    Ref<UIFlyTips> m_prefab;
    Vec2 m_tipsOffset{0, 5};  // in pixels
    float m_destroyTime = 0.5f;
};

}  // namespace dralm
