/*
 * Draws the edited model's bones as gizmos and turns pointer input into bone picks or turns of the
 * turntable. Drawing and picking both ask Bones for the current list, so without a model there is
 * no bone to pick. A pick is only announced through onBonePicked; which bones are listed or picked
 * is read back from the bone tool at each drawing.
 */
#include "frame/editing/SkeletonView.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "frame/editing/GizmosEx.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(SkeletonView);

namespace {

constexpr Color BoneColor = Color::FromHex(0x2B2F4A, 0.4f);
constexpr Color JointColor = Color::FromHex(0x2B2F4A);
constexpr Color ListedColor = Color::FromHex(0x3D8BFF);
constexpr Color PickedColor = Color::FromHex(0xFF4D4D);
constexpr Color RingColor = Color::FromHex(0xFFFDF7);

constexpr float JointRadius = 0.03f;
constexpr float PickedBoxSize = 0.26f;
constexpr float RingRadius = 0.85f;
// In widths of the screen.
constexpr float PickReach = 0.06f;
constexpr float DragForFullTurn = 1;

}  // namespace

void SkeletonView::Describe(Fields& fields) {
    fields("m_tool", m_tool);
    fields("m_camera", m_camera);
    fields("m_turntable", m_turntable);
}

void SkeletonView::OnPointerClick(const PointerEvent& event) {
    const auto distanceTo = [&](const Ref<Transform>& bone) {
        return glm::distance(Vec2(m_camera->WorldToScreenPoint(bone->Position())), event.position);
    };
    const std::vector<Ref<Transform>> bones = Bones();
    const auto nearest = std::ranges::min_element(bones, {}, distanceTo);
    // The reach grows with the screen: 0.06 of a width of 1000 is 60.
    const float reach = PickReach * Screen::Size().x;
    // The end test comes first, since an empty list has no nearest bone to measure. The distance
    // from press to release keeps a long drag from also picking a bone: at width 1000 it must be
    // below 60.
    if (nearest != bones.end() && distanceTo(*nearest) < reach &&
        glm::distance(event.position, event.pressPosition) < reach) {
        onBonePicked.Raise(&(*nearest)->Object());
    }
}

void SkeletonView::OnDrag(const PointerEvent& event) {
    // At width 1000 a drag of 250 to the right gives -90 degrees, and one across the whole width a
    // full turn.
    const float degrees = -360 * event.delta.x / (DragForFullTurn * Screen::Size().x);
    // The new turn is multiplied on the left, so it goes about the fixed up axis and not about the
    // turntable's own, possibly tilted, one.
    m_turntable->SetRotation(FromAngleAxis(degrees, Axis::Up) * m_turntable->Rotation());
}

void SkeletonView::OnFirstRun() {
    // After all late hooks, so that the offsets are on the bones.
    Engine::At(Phase::Effects).Add(this, &SkeletonView::DrawAids);
}

void SkeletonView::DrawAids() const {
    GizmosEx::DrawWireCircle(m_turntable->Position(), RingRadius, RingColor);
    const std::vector<Ref<Transform>> bones = Bones();
    {
        // A line's ends have the radius 1, so the skeleton is drawn in units of a joint.
        const Gizmos::PenScope pen(BoneColor, Compose({}, {}, Vec3(JointRadius)));
        for (const Ref<Transform>& bone : bones) {
            // The division cancels the pen's scale, so places stay true while the end spheres
            // shrink: x = 0.6 is passed as 20 and drawn at 0.6, with a sphere of radius 0.03.
            GizmosEx::DrawLine(bone->Parent()->Position() / JointRadius,
                               bone->Position() / JointRadius, BoneColor, JointColor);
        }
    }
    const Gizmos::PenScope pen(ListedColor);
    for (const Ref<Transform>& bone : bones) {
        if (m_tool->m_bones.Contains(bone->Object().Name())) {
            // A radius of 0.051 encloses the plain joint of 0.03 drawn at the same place.
            Gizmos::DrawSphere(bone->Position(), JointRadius * 1.7f);
        }
    }
    if (const Ref<SceneObject> picked = m_tool->SelectionBone()) {
        GizmosEx::DrawWireCube(&picked->GetTransform(), Vec3(PickedBoxSize), PickedColor);
    }
}

std::vector<Ref<Transform>> SkeletonView::Bones() const {
    const Ref<SceneObject> model = m_tool->SelectionModel();
    return model ? CommonHelper::GetChilds(&model->GetTransform()) : std::vector<Ref<Transform>>();
}

}  // namespace dralm
