#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "ui/items/UIItem.h"

namespace dralm {

class ParticleSystem;
class TrailRenderer;

/// How long a flight takes, and how its way is spread over that time.
struct FlightCurve {
    void Describe(Fields& fields);
    float Evaluate(float seconds) const;

    float m_seconds = 1;
    TweenEase m_ease = TweenEase::Linear;
};

/// One picture that flies along an arc, and removes itself after it has arrived.
class UIFlyItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void Init(const ObjItem& item, const Vec3& start, const Vec3& end, Action finish);
    /// A point of the arc, from 0 to 1.
    Vec3 GetPosition(float t) const;

private:
    void OnFrame() override;
    void Arrive();

    Ref<UIItem> m_item;
    Ref<ParticleSystem> m_ps1;
    Ref<ParticleSystem> m_ps2;
    Ref<ParticleSystem> m_ps_expaned;
    Ref<TrailRenderer> m_tr;
    std::vector<FlightCurve> m_posCurves;  // each flight draws one
    float m_posCenterOffset = 0.1f;        // the share of the way at which the control point sits
    float m_posOffsetLength = 100;         // and how far to the left of it
    float m_destroyTime = 1;

    Vec3 m_startPos;
    Vec3 m_offsetPosition;
    Vec3 m_endPos;
    FlightCurve m_curve;
    float m_curSeconds = 0;
    Action m_finish;
    bool m_isFinish = false;
};

}  // namespace dralm
