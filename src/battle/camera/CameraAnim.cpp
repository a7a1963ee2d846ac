/*
 * Moves a camera to an end point while turning it towards a look-at point. Play records the start
 * pose and the goal rotations and raises the moving flag, then hands over to the PlayAnim of the
 * chosen kind. The first two kinds build one tween sequence that clears the flag at its end; the
 * third advances by hand in OnFrame. Until the flag is cleared, further calls of Play do nothing.
 */
#include "battle/camera/CameraAnim.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace dralm {

DRALM_COMPONENT(CameraAnim_1);
DRALM_COMPONENT(CameraAnim_2);
DRALM_COMPONENT(CameraAnim_3);

Ref<CameraAnim> CameraAnim::CreateCameraAnim(ECameraAnimType type, SceneObject& object) {
    switch (type) {
    case ECameraAnimType::Type_1:
        return object.AddComponent<CameraAnim_1>();
    case ECameraAnimType::Type_2:
        return object.AddComponent<CameraAnim_2>();
    case ECameraAnimType::Type_3:
        return object.AddComponent<CameraAnim_3>();
    }
    return {};
}

void CameraAnim::Describe(Fields& fields) {
    fields("m_camEndPosTf", m_camEndPosTf);
    fields("m_camEndPos", m_camEndPos);
    fields("m_lookAtTf", m_lookAtTf);
    fields("m_lookAtPos", m_lookAtPos);
    fields("m_camMoveTime", m_camMoveTime);
    fields("m_camRotateTime", m_camRotateTime);
}

void CameraAnim::Play() {
    if (m_isMoving) {
        return;
    }
    m_camStartPos = GetTransform().Position();
    m_camStartRotation = GetTransform().Rotation();
    // Both points must be settled before the rotations below are worked out. The transforms are
    // read once here, so a target that moves later does not bend the path.
    if (m_lookAtTf) {
        m_lookAtPos = m_lookAtTf->Position();
    }
    if (m_camEndPosTf) {
        m_camEndPos = m_camEndPosTf->Position();
    }
    m_camEndRotation = LookRotation(m_lookAtPos - m_camEndPos);
    m_lookAtRotation = LookRotation(m_lookAtPos - m_camStartPos);
    // Raised before PlayAnim, so that a kind which finishes or stops can clear it afterwards.
    m_isMoving = true;
    PlayAnim();
}

void CameraAnim_1::PlaySequence(float secondsBetweenTurns) {
    const Ref<Transform> camera = &GetTransform();
    // The last turn gets the time left over from the move. With a move of 3 s, a turn of 1 s and a
    // pause of 0.5 s it lasts 1.5 s; when the turn and pause use up the whole move, it is 0 rather
    // than negative.
    const float lastTurn = std::max(0.0f, m_camMoveTime - m_camRotateTime - secondsBetweenTurns);
    const Tween turns = Tween::Rotate(camera, m_lookAtRotation, m_camRotateTime)
                            .Then(Tween::Delay(secondsBetweenTurns))
                            .Then(Tween::Rotate(camera, m_camEndRotation, lastTurn));
    m_seq = Tween::Move(camera, m_camEndPos, m_camMoveTime)
                .With(turns)
                .Eased(TweenEase::InOutQuad)
                .Then(Tween::Call({this, [this] { m_isMoving = false; }}))
                .Play();
}

void CameraAnim_1::Stop() {
    m_seq.Stop();
    // Cleared by hand, so that Play works again without relying on the final call of the stopped
    // sequence.
    m_isMoving = false;
}

void CameraAnim_2::Describe(Fields& fields) {
    CameraAnim::Describe(fields);
    fields("m_keepLookingTime", m_keepLookingTime);
}

void CameraAnim_3::PlayAnim() {
    m_camMovedTime = 0;
    m_isLookingTarget = false;
}

void CameraAnim_3::OnFrame() {
    if (!m_isMoving) {
        return;
    }
    // Tested before the time advances, so the move ends on the frame after the one that passed its
    // duration.
    if (m_camMovedTime > m_camMoveTime) {
        Stop();
        return;
    }
    m_camMovedTime += Time::Delta();
    // After 0.5 s of a 2 s move this is 0.25. A move time of zero gives 1 and avoids the division,
    // so the camera is at its end on the first frame.
    const float fraction = m_camMoveTime > 0 ? m_camMovedTime / m_camMoveTime : 1;
    Transform& camera = GetTransform();
    camera.SetPosition(Lerp(m_camStartPos, m_camEndPos, fraction));
    if (m_isLookingTarget) {
        camera.LookAt(m_lookAtPos);
        return;
    }
    // Measured from the position just set, since the direction to the point changes as the camera
    // flies.
    const Vec3 toPoint = m_lookAtPos - camera.Position();
    camera.SetRotation(Slerp(m_camStartRotation, LookRotation(toPoint), fraction));
    // Once true, it stays so until the next PlayAnim, and later frames look straight at the point
    // instead of blending.
    m_isLookingTarget = AngleBetween(camera.Forward(), toPoint) < 0.1f;
}

}  // namespace dralm
