#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Keeps its object across scene loads.
class DontDestroyScript final : public Component {
    void OnFirstRun() override;
};

}  // namespace dralm
