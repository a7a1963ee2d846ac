/*
 * Stores the chosen model and forwards it, with its resource path, to the bone and animation
 * tools. Set the path before the model, because setting the model is what forwards both.
 */
#include "frame/editing/ModelController.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "frame/editing/AnimationController.h"
#include "frame/editing/BoneController.h"

namespace dralm {

DRALM_COMPONENT(ModelController);

void ModelController::SetSelectionModel(Ref<SceneObject> model) {
    m_selection_model = model;
    // A null model is stored, but the tools are not told of it.
    if (model) {
        Log::Info(Format("资源路径={0} 编辑模型路径={1}", m_model_path, model->Name()));
        ActiveOtherControllers();
    }
}

void ModelController::ActiveOtherControllers() const {
    const Ref<SceneObject> controller = Scenes::FindObject("Controller");
    const Ref<BoneController> bones = controller->GetComponent<BoneController>();
    bones->SetModelPath(m_model_path);
    bones->SetSelectionModel(m_selection_model);
    controller->GetComponent<AnimationController>()->SetSelectionModel(m_selection_model);
}

}  // namespace dralm
