#include "engine/scene/Component.h"
#include "frame/scenes/SceneChangeController.h"

namespace dralm {

/// Shows a surface that swallows presses while scenes change. The loading screen takes a few frames
/// to appear, in which a second click would otherwise ask for a second screen.
class SwitchBlocker : public Component {
public:
    void Describe(Fields& fields) override { fields("surface", m_surface); }

private:
    void OnLateFrame() override { m_surface->SetActive(SceneChangeController::IsSwitching()); }

    Ref<SceneObject> m_surface;
};

DRALM_COMPONENT(SwitchBlocker);

}  // namespace dralm
