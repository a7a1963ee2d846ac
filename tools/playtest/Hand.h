#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "playtest/Session.h"

namespace dralm::playtest {

/// Works the interface with the pointer alone, and only where a finger would reach.
///
/// A control is named by some of the names on its path, in their order: "Win/Next" is an object
/// Next anywhere below an object Win.
class Hand {
public:
    explicit Hand(Session& session) : m_session(session) {}

    /// Everything that answers the pointer and that a press would reach.
    static std::vector<Ref<SceneObject>> Reachable();
    static std::vector<Ref<SceneObject>> Reachable(const std::string& control);
    static bool CanPress(const std::string& control) { return !Reachable(control).empty(); }

    /// Waits for the control, presses it, and waits out a scene switch that follows.
    void Press(const std::string& control);
    /// Presses the control if it can be reached now.
    bool TryPress(const std::string& control);
    void Press(const SceneObject& control);

    void Tap(Vec2 point, int heldFrames = 4);
    void Drag(Vec2 from, Vec2 to, int frames = 20);

private:
    Session& m_session;
};

}  // namespace dralm::playtest
