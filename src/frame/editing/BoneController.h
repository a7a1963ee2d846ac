#pragma once

#include <array>

#include "frame/editing/BoneData.h"

namespace dralm {

/// The bone tool: edits the offsets of a model's bones, shows them live and saves the bone file.
class BoneController final : public Component {
public:
    const std::string& ModelPath() const { return m_model_path; }
    void SetModelPath(std::string path) { m_model_path = std::move(path); }
    Ref<SceneObject> SelectionModel() const { return m_selection_model; }
    /// Reads the bone file of the model path, which is therefore set first.
    void SetSelectionModel(Ref<SceneObject> model);
    /// The bone that is picked in the view, listed or not.
    Ref<SceneObject> SelectionBone() const { return m_selection_bone; }
    void SetSelectionBone(Ref<SceneObject> bone) { m_selection_bone = bone; }
    /// The entry of the list that BoneSelectChanged begins to edit.
    int BoneIndex() const { return m_bone_index; }
    void SetBoneIndex(int index) { m_bone_index = index; }

    // The edited values. A setter also changes the edited bone's entry, if that is in the list.
    float PositionX() const { return m_edited.position_x; }
    float PositionY() const { return m_edited.position_y; }
    float PositionZ() const { return m_edited.position_z; }
    float RotationX() const { return m_edited.rotation_x; }
    float RotationY() const { return m_edited.rotation_y; }
    float RotationZ() const { return m_edited.rotation_z; }
    float ScaleX() const { return m_edited.scale_x; }
    float ScaleY() const { return m_edited.scale_y; }
    float ScaleZ() const { return m_edited.scale_z; }
    void SetPositionX(float value) { Edit(&BoneData::position_x, value); }
    void SetPositionY(float value) { Edit(&BoneData::position_y, value); }
    void SetPositionZ(float value) { Edit(&BoneData::position_z, value); }
    void SetRotationX(float value) { Edit(&BoneData::rotation_x, value); }
    void SetRotationY(float value) { Edit(&BoneData::rotation_y, value); }
    void SetRotationZ(float value) { Edit(&BoneData::rotation_z, value); }
    void SetScaleX(float value) { Edit(&BoneData::scale_x, value); }
    void SetScaleY(float value) { Edit(&BoneData::scale_y, value); }
    void SetScaleZ(float value) { Edit(&BoneData::scale_z, value); }

    /// Adds to the entries that are there. False without a model or a file; throws for a malformed
    /// file.
    bool ImportBoneFile(const std::string& name);
    void SaveBoneFile();

    void BoneSelectChanged();
    /// Lists the picked bone with neutral values, and its mirror unless that is listed.
    void AddBoneList();
    void RemoveBoneList(const std::string& boneName);
    /// Makes the edited bone neutral.
    void SetDefaultView();
    /// Makes all entries neutral; the edited values stay.
    void SetAllDefaultView();

    /// The model's bone on the other side: R_Arm for L_Arm.
    Ref<SceneObject> CheckMirrorBone(const std::string& curName) const;
    const std::string& GetMirrorBoneName() const { return m_edit_bone_mirror_name; }
    bool IsExisMirrorBone() const { return !m_edit_bone_mirror_name.empty(); }
    /// Copies the edited entry to its mirror's. 1, 2 or 3 negates the position's x, y or z.
    void MirrorCopy(int toggleIdx);

    BoneList m_bones;
    std::string m_edit_bone_name;

private:
    static constexpr const char* m_bonefile_suffix = ".xml";
    static constexpr std::array<std::string_view, 2> m_left_bones_str = {"L ", "L_"};
    static constexpr std::array<std::string_view, 2> m_right_bones_str = {"R ", "R_"};

    void OnLateFrame() override;
    void Edit(float BoneData::*field, float value);

    Ref<SceneObject> m_selection_model;
    Ref<SceneObject> m_selection_bone;
    std::string m_model_path;
    std::string m_edit_bone_mirror_name;
    int m_bone_index = 0;
    BoneData m_edited;
    PoseCounter m_counter;
};

}  // namespace dralm
