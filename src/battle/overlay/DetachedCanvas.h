#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Lets a template in the world bring a canvas along. A canvas must not move or turn with its
/// parent, so it is taken out of the template's tree, and shown, hidden and destroyed with this
/// component.
class DetachedCanvas final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_canvas", m_canvas); }

private:
    void OnCreate() override;
    void OnActivate() override { ShowCanvas(true); }
    void OnDeactivate() override { ShowCanvas(false); }
    void OnDestroy() override { Destroy(m_canvas); }

    void ShowCanvas(bool shown);

    Ref<SceneObject> m_canvas;
};

}  // namespace dralm
