#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace dralm {

class Engine;

/// Until the first screen stands, a scene, template or asset that cannot be loaded ends the run
/// before anything is saved: the game cannot start without what it loads on the way. Later ones
/// are only logged, and play goes on.
class StartWatch final : public Tracked {
public:
    explicit StartWatch(Engine& engine);

    /// Which file ended the start, and why; empty while none has.
    const std::string& Failure() const { return m_failure; }
    /// Throws that when there is one.
    void Check() const;
    bool IsOver() const { return m_over; }

private:
    void Refuse(const std::string& file, const std::string& reason);
    void Follow();

    Engine& m_engine;
    std::string m_failure;
    bool m_switching = false;
    bool m_over = false;
};

}  // namespace dralm
