/*
 * Moves a picture along a three-point Bezier arc and removes it some time after it lands. Init has
 * to come first, since it sets the points of the arc and draws the curve that OnFrame then
 * follows. When the curve's time is up, Arrive runs the finish action, hides the picture, stops
 * its effects and starts the timer that destroys the object.
 */
#include "ui/flying/UIFlyItem.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "frame/clock/CommonTimer.h"
#include "frame/utilities/CommonHelper.h"
#include "frame/utilities/Formula.h"

namespace dralm {

void FlightCurve::Describe(Fields& fields) {
    fields("m_seconds", m_seconds);
    fields("m_ease", m_ease);
}

float FlightCurve::Evaluate(float seconds) const {
    // The comparison comes before the division, so a curve of 0 seconds yields 1 at once and never
    // divides by zero. With 2 seconds, a time of 0.5 passes 0.25 to the ease, and any time from 2
    // on gives exactly 1.
    return seconds >= m_seconds ? 1 : ApplyEase(m_ease, seconds / m_seconds);
}

DRALM_COMPONENT(UIFlyItem);

void UIFlyItem::Describe(Fields& fields) {
    fields("m_item", m_item);
    fields("m_ps1", m_ps1);
    fields("m_ps2", m_ps2);
    fields("m_ps_expaned", m_ps_expaned);
    fields("m_tr", m_tr);
    fields("m_posCurves", m_posCurves);
    fields("m_posCenterOffset", m_posCenterOffset);
    fields("m_posOffsetLength", m_posOffsetLength);
    fields("m_destroyTime", m_destroyTime);
}

void UIFlyItem::Validate() {
    // Init picks an entry by index, which an empty list could not supply.
    if (m_posCurves.empty()) {
        throw std::invalid_argument("a flying item needs at least one curve");
    }
}

void UIFlyItem::Init(const ObjItem& item, const Vec3& start, const Vec3& end, Action finish) {
    m_startPos = start;
    m_endPos = end;
    m_finish = std::move(finish);
    const Vec3 way = end - start;
    // This is the way turned a quarter anticlockwise, flat in z. From (0, 0) to (300, 400) it is
    // (-0.8, 0.6), so the default share of 0.1 and length of 100 put the control point at (30, 40)
    // + (-80, 60) = (-50, 100).
    const Vec3 left = Normalized(Vec3(-way.y, way.x, 0));
    m_offsetPosition = start + way * m_posCenterOffset + left * m_posOffsetLength;

    m_item->SetData(item);
    m_curSeconds = 0;
    m_curve = m_posCurves.at(Random().Range(0, static_cast<int>(m_posCurves.size())));
    GetTransform().SetPosition(GetPosition(m_curve.Evaluate(0)));
}

Vec3 UIFlyItem::GetPosition(float t) const {
    return Formula::BezierGetPoint(m_startPos, m_offsetPosition, m_endPos, t);
}

void UIFlyItem::OnFrame() {
    m_curSeconds += Time::Delta();
    GetTransform().SetPosition(GetPosition(m_curve.Evaluate(m_curSeconds)));
    // The exchange is reached only once the time is up, and it lets Arrive run a single time
    // although frames go on until the object is destroyed. In those frames the curve stays at 1.
    if (m_curSeconds >= m_curve.m_seconds && !std::exchange(m_isFinish, true)) {
        Arrive();
    }
}

void UIFlyItem::Arrive() {
    Guarded(m_finish);
    m_item->Hide();
    CommonHelper::SetObjActive(m_ps1, false);
    for (const Ref<ParticleSystem>& particles : {m_ps2, m_ps_expaned}) {
        if (particles) {
            particles->Stop();
        }
    }
    if (m_tr) {
        m_tr->SetEmitting(false);
    }
    CommonTimer::Start(m_destroyTime, {}, false, {this, [this] { Destroy(&Object()); }});
}

}  // namespace dralm
