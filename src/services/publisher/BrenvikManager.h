#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class BrenvikInitializeGlimtSettings final : public Component {
public:
    /// The publisher's start-up hook, for once in a run, before its first scene.
    static void Initialize();
};

/// Starts the publisher's logger, analytics and adverts.
class BrenvikManager final : public Component {
public:
    Routine CrossEnumerator();

private:
    void OnCreate() override;

    bool logFlg = false;
};

}  // namespace dralm
