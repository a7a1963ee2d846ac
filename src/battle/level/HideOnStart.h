#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Scenery that belongs to the prepare screen: its object goes when the player presses start.
class HideOnStart final : public Component {
private:
    void OnFirstRun() override;
};

}  // namespace dralm
