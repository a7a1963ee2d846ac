#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/render/Camera.h"
#include "frame/editing/BoneController.h"

namespace dralm {

/// The view of the editing scene: draws the skeleton over the model, picks the joint that is
/// clicked, and turns the model when dragged.
class SkeletonView final : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<Ref<SceneObject>> onBonePicked;

private:
    void OnFirstRun() override;
    void DrawAids() const;
    std::vector<Ref<Transform>> Bones() const;

    Ref<BoneController> m_tool;
    Ref<Camera> m_camera;
    Ref<Transform> m_turntable;
};

}  // namespace dralm
