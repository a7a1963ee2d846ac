/*
 * Steps through a list of model templates and their clips, and fills two stands: one with the
 * edited model, one with the same template under its saved bone file. A change of model replaces
 * the edited copy, hands it to the selection, then refreshes the clip list, the bone panel and the
 * saved copy. The stands and the family lookup share one index into the list, so it must move
 * before a stand is filled.
 */
#include "frame/editing/ModelPanel.h"

#include "engine/scene/Operations.h"
#include "frame/editing/BoneFile.h"
#include "frame/editing/petbone.h"
#include "frame/resources/ResLoader.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(ModelPanel);

namespace {

int Stepped(int index, int steps, std::size_t size) {
    const auto count = static_cast<int>(size);
    // In C++ the remainder keeps the sign of the dividend, so count is added before a step back:
    // index 0, step -1 and count 5 give 4. This holds for steps down to -count. An empty list
    // gives 0.
    return count > 0 ? (index + steps + count) % count : 0;
}

std::string ClipName(const AnimationController::States& states, int index) {
    return states.empty() ? "" : states.at(index)->name;
}

}  // namespace

void ModelPanel::Describe(Fields& fields) {
    fields("m_models", m_models);
    fields("m_selection", m_selection);
    fields("m_boneTool", m_boneTool);
    fields("m_previewer", m_previewer);
    fields("m_bonePanel", m_bonePanel);
    fields("m_stand", m_stand);
    fields("m_savedStand", m_savedStand);
    fields("m_modelName", m_modelName);
    fields("m_bodyClipName", m_bodyClipName);
    fields("m_partClipName", m_partClipName);
    fields("m_loop", m_loop);
}

void ModelPanel::Expose(Operations& operations) {
    operations("StepModel", this, &ModelPanel::StepModel);
    operations("StepBodyClip", this, &ModelPanel::StepBodyClip);
    operations("StepPartClip", this, &ModelPanel::StepPartClip);
    operations("Play", this, &ModelPanel::Play);
    operations("Stop", this, &ModelPanel::Stop);
    operations("Save", this, &ModelPanel::Save);
}

void ModelPanel::Validate() {
    for (const std::string& path : m_models) {
        if (path.find('_') == path.npos || !LoadTemplate(path)) {
            throw std::invalid_argument("\"" + path + "\" is not a template named family_member");
        }
    }
}

void ModelPanel::OnFirstRun() {
    m_loop->onValueChanged.Add(this, &ModelPanel::SetLooping);
    // A step of 0 loads the current model by the same path as a later change. The family cannot
    // differ then, so the bone entries stay.
    StepModel(0);
}

// The names are read anew each time, so the labels follow the previewer whoever changes its
// selection.
void ModelPanel::OnFrame() {
    m_bodyClipName->SetText(
        ClipName(m_previewer->RootAnimations(), m_previewer->RootSelectedIndex()));
    m_partClipName->SetText(
        ClipName(m_previewer->NodeAnimations(), m_previewer->NodeSelectedIndex()));
}

void ModelPanel::StepModel(int steps) {
    // Read before the index moves, to compare the old family with the new one. An empty list makes
    // at throw here, before anything has changed.
    const std::string family = BoneFile::NameOf(m_models.at(m_modelIndex));
    m_modelIndex = Stepped(m_modelIndex, steps, m_models.size());
    const std::string& path = m_models[m_modelIndex];
    if (BoneFile::NameOf(path) != family) {
        // The tool would carry its entries over into the other family's file.
        m_boneTool->m_bones.Clear();
    }
    m_modelName->SetText(path);
    // The path goes first, because SetSelectionModel passes the stored path to the bone tool at
    // once.
    m_selection->SetModelPath(BoneFile::ResourcesFolder() + "/" + path);
    m_selection->SetSelectionModel(ReplaceModel(m_stand));
    m_previewer->SetAnimationList();
    m_previewer->PlayDefaultAnimation();
    m_bonePanel->StepBone(0);
    ShowSavedModel();
}

void ModelPanel::StepBodyClip(int steps) {
    m_previewer->SetRootSelectedIndex(
        Stepped(m_previewer->RootSelectedIndex(), steps, m_previewer->RootAnimations().size()));
    Play();
}

void ModelPanel::StepPartClip(int steps) {
    m_previewer->SetNodeSelectedIndex(
        Stepped(m_previewer->NodeSelectedIndex(), steps, m_previewer->NodeAnimations().size()));
    Play();
}

void ModelPanel::SetLooping(bool loops) {
    m_previewer->SetAnimLoop(loops);
    Play();
}

void ModelPanel::Save() {
    m_boneTool->SaveBoneFile();
    ShowSavedModel();
}

void ModelPanel::ShowSavedModel() {
    const std::string& path = m_models[m_modelIndex];
    // A family without a saved file leaves the second stand empty instead of showing an unadjusted
    // model.
    if (!ResLoader::Load<TextAsset>(BoneFile::NameOf(path))) {
        CommonHelper::DestroyChildren(&m_savedStand->GetTransform());
        return;
    }
    const Ref<SceneObject> model = ReplaceModel(m_savedStand);
    const Ref<petbone> pet = model->AddComponent<petbone>();
    // The order matters: the import stores the model that the next two calls use, and the mixing
    // step sets the clip name without which the default animation returns early.
    pet->ImportBoneFile(path, model);
    pet->InitMixingAnimation();
    pet->PlayDefaultAnimation();
}

Ref<SceneObject> ModelPanel::ReplaceModel(Ref<SceneObject> stand) const {
    CommonHelper::DestroyChildrenImmediate(&stand->GetTransform());
    const Ref<SceneObject> original = LoadTemplate(m_models[m_modelIndex]);
    const Ref<SceneObject> model = Instantiate(original, stand);
    model->SetName(original->Name());
    return model;
}

}  // namespace dralm
