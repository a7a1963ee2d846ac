/*
 * Connects the view, sliders and buttons to the bone tool. A pick, a slider move or a named
 * operation changes the tool, and OnFrame then sets the controls from the tool's state, so the
 * panel stores no bone values itself. The tool's picked bone decides whether the controls are
 * enabled, while its bone index decides which entry they edit; Pick and StepBone keep the two
 * together.
 */
#include "frame/editing/BonePanel.h"

#include "engine/core/Format.h"
#include "engine/scene/Operations.h"

namespace dralm {

DRALM_COMPONENT(BonePanel);

namespace {

struct Row {
    float (BoneController::*get)() const;
    void (BoneController::*set)(float);
    // Sets the grid that Slide rounds to: 50 gives steps of 0.02, 0.5 gives steps of 2, and 20
    // gives steps of 0.05.
    float stepsPerUnit;
};

// The order must match that of m_sliders, because one index serves both.
constexpr std::array<Row, 9> Rows = {{
    {&BoneController::PositionX, &BoneController::SetPositionX, 50},
    {&BoneController::PositionY, &BoneController::SetPositionY, 50},
    {&BoneController::PositionZ, &BoneController::SetPositionZ, 50},
    {&BoneController::RotationX, &BoneController::SetRotationX, 0.5f},
    {&BoneController::RotationY, &BoneController::SetRotationY, 0.5f},
    {&BoneController::RotationZ, &BoneController::SetRotationZ, 0.5f},
    {&BoneController::ScaleX, &BoneController::SetScaleX, 20},
    {&BoneController::ScaleY, &BoneController::SetScaleY, 20},
    {&BoneController::ScaleZ, &BoneController::SetScaleZ, 20},
}};

}  // namespace

void BonePanel::Describe(Fields& fields) {
    fields("m_tool", m_tool);
    fields("m_view", m_view);
    fields("m_name", m_name);
    fields("m_sliders", m_sliders);
    fields("m_addButton", m_addButton);
    fields("m_editButtons", m_editButtons);
    fields("m_mirrorButtons", m_mirrorButtons);
}

void BonePanel::Expose(Operations& operations) {
    operations("StepBone", this, &BonePanel::StepBone);
    operations("Add", this, &BonePanel::Add);
    operations("Remove", this, &BonePanel::Remove);
    operations("Mirror", this, &BonePanel::Mirror);
    operations("Reset", this, &BonePanel::Reset);
    operations("ResetAll", this, &BonePanel::ResetAll);
}

void BonePanel::StepBone(int steps) {
    if (const auto count = static_cast<int>(m_tool->m_bones.size()); count > 0) {
        // Adding count keeps a step back from going negative: from entry 0 of 5, a step of -1
        // gives (0 - 1 + 5) % 5 = 4. This holds for steps back of up to one full round. The test
        // for an empty list also prevents a division by zero.
        m_tool->SetBoneIndex((m_tool->BoneIndex() + steps + count) % count);
        m_tool->BoneSelectChanged();
        // Comes after BoneSelectChanged, which sets the name used here. Without it the panel would
        // go on showing the bone picked before.
        m_tool->SetSelectionBone(
            m_tool->SelectionModel()->FindDescendant(m_tool->m_edit_bone_name));
    }
}

void BonePanel::OnCreate() {
    m_view->onBonePicked.Add(this, &BonePanel::Pick);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // The checked access throws at creation if there are fewer than nine sliders, so OnFrame
        // can index them unchecked. The row is captured by value because i moves on.
        m_sliders.at(i)->onValueChanged.Add(this, [this, i](float value) { Slide(i, value); });
    }
}

void BonePanel::OnFrame() {
    const Ref<SceneObject> picked = m_tool->SelectionBone();
    const bool editing = IsEditing();
    m_name->SetText(picked ? picked->Name() : "Click a joint");
    m_addButton->SetInteractable(picked && !editing);
    for (const Ref<Control>& button : m_editButtons) {
        button->SetInteractable(editing);
    }
    for (const Ref<Control>& button : m_mirrorButtons) {
        // MirrorCopy does nothing unless the mirror has an entry too, so the buttons need both.
        button->SetInteractable(editing && m_tool->m_bones.Contains(m_tool->GetMirrorBoneName()));
    }
    m_showing = true;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Slider& slider = *m_sliders[i];
        // A slider's middle is the neutral value.
        const float value =
            editing ? (*m_tool.*Rows[i].get)() : (slider.MinValue() + slider.MaxValue()) / 2;
        slider.SetValue(value);
        slider.SetInteractable(editing);
        slider.Object().Find("Value")->GetComponent<Text>()->SetText(editing ? ToText(value, "0.##")
                                                                             : "");
    }
    m_showing = false;
}

void BonePanel::Pick(Ref<SceneObject> bone) {
    m_tool->SetSelectionBone(bone);
    const BoneList& bones = m_tool->m_bones;
    // The tool selects by position, so the name is turned into one. For an unlisted bone the
    // edited entry stays as it was, and the sliders are locked because IsEditing is false.
    const auto entry = std::ranges::find(bones, bone->Name(), &BoneList::Entry::first);
    if (entry != bones.end()) {
        m_tool->SetBoneIndex(static_cast<int>(std::distance(bones.begin(), entry)));
        m_tool->BoneSelectChanged();
    }
}

void BonePanel::Slide(std::size_t row, float value) {
    // Without this test, merely showing a value could round it: 0.013 from a file would be stored
    // as 0.02.
    if (!m_showing) {
        // A position of 0.333 becomes 16.65 steps, rounds to 17 and is stored as 0.34.
        const float steps = Rows[row].stepsPerUnit;
        (*m_tool.*Rows[row].set)(std::round(value * steps) / steps);
    }
}

void BonePanel::Add() {
    m_tool->AddBoneList();
    // AddBoneList changes only the list; picking the bone again finds its new entry and starts
    // editing it.
    Pick(m_tool->SelectionBone());
}

void BonePanel::Remove() {
    // The bone stays picked but is no longer listed, so the next frame locks the sliders and
    // offers Add again.
    m_tool->RemoveBoneList(m_tool->m_edit_bone_name);
}

void BonePanel::ResetAll() {
    m_tool->SetAllDefaultView();
    // The reset leaves the tool's working copy alone, so it is read again; otherwise the sliders
    // would keep showing the old values.
    m_tool->BoneSelectChanged();
}

bool BonePanel::IsEditing() const {
    const Ref<SceneObject> picked = m_tool->SelectionBone();
    return picked && m_tool->m_bones.Contains(picked->Name());
}

}  // namespace dralm
