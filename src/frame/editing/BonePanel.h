#pragma once

#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "frame/editing/SkeletonView.h"

namespace dralm {

/// The controls of the bone tool. They act on the bone that is picked in the view.
class BonePanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Picks the listed bone that many entries on from the edited one.
    void StepBone(int steps);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Pick(Ref<SceneObject> bone);
    void Slide(std::size_t row, float value);
    void Add();
    void Remove();
    void Mirror(int axis) { m_tool->MirrorCopy(axis); }
    void Reset() { m_tool->SetDefaultView(); }
    void ResetAll();
    bool IsEditing() const;

    Ref<BoneController> m_tool;
    Ref<SkeletonView> m_view;
    Ref<Text> m_name;
    /// Position, rotation and scale, each x, y and z; each has a label "Value" below it.
    std::vector<Ref<Slider>> m_sliders;
    Ref<Control> m_addButton;
    std::vector<Ref<Control>> m_editButtons;
    std::vector<Ref<Control>> m_mirrorButtons;
    bool m_showing = false;  // the sliders are following the tool, not the operator
};

}  // namespace dralm
