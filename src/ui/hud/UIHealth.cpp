/*
 * Keeps a life bar over its unit. The owner supplies the unit, the canvas and the target; from
 * then on Follow moves the bar, refreshes its value and hides it once the unit is gone. Hide
 * switches the object off, so the owner has to call Show to bring the bar back.
 */
#include "ui/hud/UIHealth.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Engine.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIHealth);

void UIHealth::Describe(Fields& fields) {
    fields("m_hpSlider", m_hpSlider);
    fields("m_fill", m_fill);
    fields("m_blueColor", m_blueColor);
    fields("m_redColor", m_redColor);
}

void UIHealth::SetCanvas(Ref<Rect> rect, Ref<Canvas> camera) {
    m_canvasRect = rect;
    m_uiCamera = camera;
}

void UIHealth::SetTarget(Ref<Transform> target) {
    m_targetTf = target;
    // This places the bar only if SetCanvas has been called before, since UpdatePosition needs the
    // rectangle and the canvas too.
    UpdatePosition();
}

void UIHealth::SetHealthData(Ref<UnitMono> unit) {
    m_healthData = unit;
    if (unit && m_fill) {
        m_fill->SetColor(unit->Alignment() == EAlignment::Blue ? m_blueColor : m_redColor);
    }
}

void UIHealth::UpdatePosition() {
    if (m_targetTf && m_uiCamera && m_canvasRect) {
        GetTransform().SetPosition(
            CommonHelper::WorldToUIPoint(Camera::Main(), m_uiCamera, m_targetTf->Position()));
        KeepInsideRoom();
    }
}

void UIHealth::KeepInsideRoom() {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group) {
        return;
    }
    const Area room = Canvas::ScreenArea(m_canvasRect->Object());
    const Area own = Canvas::ScreenArea(Object());
    // Touching the edge still counts as inside. In a room from x = 0 to 1920, a bar from -5 to 95
    // is hidden whole, not cut.
    const bool inside = own.min.x >= room.min.x && own.min.y >= room.min.y &&
                        own.max.x <= room.max.x && own.max.y <= room.max.y;
    // Alpha leaves the object active, so Follow goes on and can show the bar again when it comes
    // back inside.
    group->SetAlpha(inside ? 1 : 0);
}

void UIHealth::OnCreate() {
    // A late hook would come before the cameras have moved, and the bars would swim.
    Engine::At(Phase::Effects).Add(this, &UIHealth::Follow);
}

void UIHealth::Follow() {
    // The hook stays registered while the bar is hidden, so it has to check this itself.
    if (!IsRunning()) {
        return;
    }
    UpdatePosition();
    if (m_healthData) {
        // With 30 of 120 the slider is set to 0.25; a maximum of 0 gives 0 instead of a division
        // by zero.
        UpdateHP(m_healthData->m_health.HP(), m_healthData->m_health.MaxHp());
    }
    // WasSet tells a bar whose unit has gone from one that was never given a unit, which must not
    // hide itself.
    if (m_healthData.WasSet() && !IsLiving(m_healthData)) {
        Hide();
    }
}

}  // namespace dralm
