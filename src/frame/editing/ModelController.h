#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Holds the model that is being edited, and hands it to the tools on the object "Controller".
class ModelController final : public Component {
public:
    const std::string& ModelPath() const { return m_model_path; }
    void SetModelPath(std::string path) { m_model_path = std::move(path); }
    Ref<SceneObject> SelectionModel() const { return m_selection_model; }
    void SetSelectionModel(Ref<SceneObject> model);

    void ActiveOtherControllers() const;

private:
    Ref<SceneObject> m_selection_model;
    std::string m_model_path;
};

}  // namespace dralm
