#include "engine/platform/Settings.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Puts the developers' panels below its object, but only where the settings ask for them.
class DebugPanelLoader final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_panels", m_panels); }

private:
    void OnFirstRun() override {
        if (Settings::Flag("debug_panels")) {
            Instantiate(m_panels, &Object());
        }
    }

    Ref<SceneObject> m_panels;
};

DRALM_COMPONENT(DebugPanelLoader);

}  // namespace dralm
