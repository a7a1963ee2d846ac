#pragma once

#include "engine/canvas/Toggle.h"
#include "frame/editing/AnimationController.h"
#include "frame/editing/BonePanel.h"
#include "frame/editing/ModelController.h"

namespace dralm {

/// The controls of the editing scene that choose the model and its clips, and save. Beside the
/// edited model it shows a second one as the game would, from the saved bone file.
class ModelPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Validate() override;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void StepModel(int steps);
    void StepBodyClip(int steps);
    void StepPartClip(int steps);
    void SetLooping(bool loops);
    void Play() { m_previewer->PlayAnimation(); }
    void Stop() { m_previewer->StopAnimation(); }
    void Save();
    void ShowSavedModel();
    Ref<SceneObject> ReplaceModel(Ref<SceneObject> stand) const;

    std::vector<std::string> m_models;  // paths of templates
    Ref<ModelController> m_selection;
    Ref<BoneController> m_boneTool;
    Ref<AnimationController> m_previewer;
    Ref<BonePanel> m_bonePanel;
    Ref<SceneObject> m_stand;
    Ref<SceneObject> m_savedStand;
    Ref<Text> m_modelName;
    Ref<Text> m_bodyClipName;
    Ref<Text> m_partClipName;
    Ref<Toggle> m_loop;
    int m_modelIndex = 0;
};

}  // namespace dralm
