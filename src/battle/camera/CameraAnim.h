// Scripted camera moves: each flies its object to an end point, where it looks at another point.
#pragma once

#include "engine/animation/Tween.h"

namespace dralm {

DRALM_ENUM(ECameraAnimType, Type_1, Type_2, Type_3);

class CameraAnim : public Component {
public:
    /// Adds a move of that kind to the object; empty for an unknown kind.
    static Ref<CameraAnim> CreateCameraAnim(ECameraAnimType type, SceneObject& object);

    void Describe(Fields& fields) override;

    /// Ignored while a move is under way.
    void Play();
    virtual void Stop() = 0;
    bool IsMoving() const { return m_isMoving; }

    Ref<Transform> m_camEndPosTf;  // when set, it takes the place of the point
    Vec3 m_camEndPos;
    Ref<Transform> m_lookAtTf;  // likewise
    Vec3 m_lookAtPos;
    float m_camMoveTime = 0;
    float m_camRotateTime = 0;

protected:
    virtual void PlayAnim() = 0;

    bool m_isMoving = false;
    Vec3 m_camStartPos;
    Quat m_camStartRotation;
    Quat m_camEndRotation;
    Quat m_lookAtRotation;  // towards the point, from the start
};

/// Turns to the point first, and to its last view for the rest of the way.
class CameraAnim_1 : public CameraAnim {
public:
    void Stop() override;

protected:
    void PlayAnim() override { PlaySequence(0); }
    void PlaySequence(float secondsBetweenTurns);

private:
    TweenHandle m_seq;
};

/// The same with a pause between the two turns.
class CameraAnim_2 final : public CameraAnim_1 {
public:
    void Describe(Fields& fields) override;

    float m_keepLookingTime = 0;

private:
    void PlayAnim() override { PlaySequence(m_keepLookingTime); }
};

/// Flies at a steady speed, and holds on to the point once it has turned that far.
class CameraAnim_3 final : public CameraAnim {
public:
    void Stop() override { m_isMoving = false; }

private:
    void PlayAnim() override;
    void OnFrame() override;

    float m_camMovedTime = 0;
    bool m_isLookingTarget = false;
};

}  // namespace dralm
