/*
 * Holds a list of bone offsets for the selected model and lays them over its animated skeleton.
 * Selecting a model imports its bone file and copies the entry at the current index into a working
 * copy, m_edited. Edit changes both that copy and the entry of the same name, and SaveBoneFile
 * writes out the list, not the copy. Offsets are added to the current pose, so OnLateFrame applies
 * them only when the pose counter reports a new one.
 */
#include "frame/editing/BoneController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "frame/editing/BoneFile.h"
#include "frame/utilities/TransformHelper.h"
#include "frame/utilities/Utility.h"

namespace dralm {

DRALM_COMPONENT(BoneController);

void BoneController::SetSelectionModel(Ref<SceneObject> model) {
    m_selection_model = model;
    if (model) {
        // The result is not needed: without a bone file the list stays as it was, and the
        // selection below works on that.
        ImportBoneFile(m_model_path);
        BoneSelectChanged();
    }
}

bool BoneController::ImportBoneFile(const std::string& name) {
    if (!m_selection_model) {
        Log::Info("Selection Model is empty!");
        return false;
    }
    return BoneFile::Import(BoneFile::ResourceNameOf(name), *m_selection_model, m_bones,
                            &Log::Info);
}

void BoneController::SaveBoneFile() {
    if (m_model_path.empty()) {
        Log::Info("没有模型路径!");
        return;
    }
    if (!m_selection_model) {
        Log::Info("模型尚未加载，操作无效！");
        return;
    }
    // Both names are worked out before anything is written, so a path without "_" throws with no
    // file touched. With the default folder, "content/texts/Pets/cat_01" is saved as
    // "content/texts/Pets/cat_bone.xml" and has the resource name "Pets/cat_bone".
    const std::string resourceName = BoneFile::ResourceNameOf(m_model_path);
    const std::string file = BoneFile::NameOf(m_model_path) + m_bonefile_suffix;
    const std::string text = BoneFile::Write(m_selection_model->Name(), m_bones);
    Files::Replace(file, text);
    if (file.starts_with(BoneFile::ResourcesFolder() + "/")) {
        BoneFile::Rebake(resourceName, text);
    }
    Log::Info(Format("保存文件{0}!", file));
}

void BoneController::BoneSelectChanged() {
    // An index outside the list, which includes any index into an empty one, leaves the name and
    // values being edited as they are.
    if (m_bone_index < 0 || m_bone_index >= std::ssize(m_bones)) {
        return;
    }
    // This copies the entry, so later changes to m_edited reach the list only through Edit.
    std::tie(m_edit_bone_name, m_edited) = *std::next(m_bones.begin(), m_bone_index);
    const Ref<SceneObject> mirror = CheckMirrorBone(m_edit_bone_name);
    m_edit_bone_mirror_name = mirror ? mirror->Name() : "";
}

void BoneController::AddBoneList() {
    if (!m_selection_bone) {
        return;
    }
    m_bones[m_selection_bone->Name()].setDefault();
    if (const Ref<SceneObject> mirror = CheckMirrorBone(m_selection_bone->Name())) {
        m_bones.Add(mirror->Name(), {});
    }
}

void BoneController::RemoveBoneList(const std::string& boneName) {
    if (m_bones.Remove(boneName)) {
        // A removal can shift the positions, so the index starts over. The working copy keeps the
        // removed bone's name and values until BoneSelectChanged runs again.
        m_bone_index = 0;
    }
}

void BoneController::SetDefaultView() {
    m_edited.setDefault();
    if (BoneData* entry = m_bones.Find(m_edit_bone_name)) {
        entry->setDefault();
    }
}

void BoneController::SetAllDefaultView() {
    for (auto& [name, bone] : m_bones) {
        bone.setDefault();
    }
}

Ref<SceneObject> BoneController::CheckMirrorBone(const std::string& curName) const {
    std::string candidate;
    const auto swapSide = [&](const auto& from, const auto& to) {
        // Each match starts again from curName, so the last matching pair decides. "Bip L Hand"
        // becomes "Bip R Hand"; the second call below handles the opposite direction.
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (curName.find(from[i]) != curName.npos) {
                candidate = ReplaceAll(curName, from[i], to[i]);
            }
        }
    };
    swapSide(m_left_bones_str, m_right_bones_str);
    swapSide(m_right_bones_str, m_left_bones_str);
    if (candidate.empty() || !m_selection_model) {
        return {};
    }
    return Utility::GetStageObjectForName(m_selection_model, candidate);
}

void BoneController::MirrorCopy(int toggleIdx) {
    const BoneData* edited = m_bones.Find(m_edit_bone_name);
    BoneData* mirror = m_bones.Find(m_edit_bone_mirror_name);
    if (!edited || !mirror) {
        return;
    }
    *mirror = *edited;
    // Only the position is mirrored: with 1, an x of 0.2 becomes -0.2. Rotation and scale are
    // copied unchanged, and a value other than 1 to 3 gives a plain copy.
    mirror->position_x *= toggleIdx == 1 ? -1 : 1;
    mirror->position_y *= toggleIdx == 2 ? -1 : 1;
    mirror->position_z *= toggleIdx == 3 ? -1 : 1;
}

void BoneController::OnLateFrame() {
    // The model is tested first so that the counter is not asked without one; otherwise its single
    // first pose would be used up with nothing to apply it to.
    if (!m_selection_model ||
        !m_counter.TakeNewPose(m_selection_model->GetComponent<ClipPlayer>())) {
        return;
    }
    for (const auto& [name, bone] : m_bones) {
        if (const Ref<Transform> node =
                TransformHelper::FindChildWithName(&m_selection_model->GetTransform(), name)) {
            bone.ApplyTo(*node);
        }
    }
}

void BoneController::Edit(float BoneData::*field, float value) {
    m_edited.*field = value;
    if (BoneData* entry = m_bones.Find(m_edit_bone_name)) {
        entry->*field = value;
    }
}

}  // namespace dralm
