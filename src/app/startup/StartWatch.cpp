#include "app/startup/StartWatch.h"

#include "app/Launch.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "frame/scenes/SceneChangeController.h"

namespace dralm {

StartWatch::StartWatch(Engine& engine) : m_engine(engine) {
    Resources::Refused().Add(this, &StartWatch::Refuse);
    Engine::At(Phase::Layout).Add(this, &StartWatch::Follow);
}

void StartWatch::Refuse(const std::string& file, const std::string& reason) {
    if (m_over || !m_failure.empty()) {
        return;
    }
    m_failure = Format("{0}/{1} cannot be loaded: {2}", App::AssetFolder(), file, reason);
    EchoNothing();  // what follows from it says nothing more
    m_engine.Abandon();
}

void StartWatch::Check() const {
    if (!m_failure.empty()) {
        throw std::runtime_error(m_failure);
    }
}

/// The start ends with the first scene switch, which brings the first screen.
void StartWatch::Follow() {
    const bool switching = SceneChangeController::IsSwitching();
    m_over |= m_switching && !switching;
    m_switching = switching;
}

}  // namespace dralm
