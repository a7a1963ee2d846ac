/*
 * Finds controls by name among the scene objects and works them through posted pointer events,
 * running frames in between so that the game can react. Both ways to press by name end in a tap on
 * the centre of the control's area on the screen, and a tap is a drag that goes nowhere.
 */
#include "playtest/Hand.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace dralm::playtest {
namespace {

bool IsNamed(const SceneObject& object, std::vector<std::string> names) {
    if (object.Name() != names.back()) {
        return false;
    }
    // Climbs from the object to the root and strikes off names from the last to the first, passing
    // over nodes that are not named. For "Win/Next", a path Win, Panel, Next matches: Next goes,
    // Panel is skipped, Win goes.
    for (const SceneObject* node = &object; node && !names.empty(); node = node->Parent().Get()) {
        if (node->Name() == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

bool IsReachable(const SceneObject& object) {
    return object.FindComponent<PointerHandler>() && Canvas::CanPress(object);
}

template <class Test> std::vector<Ref<SceneObject>> ObjectsWhere(Test test) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : Scenes::Objects()) {
        if (test(*object)) {
            found.emplace_back(object);
        }
    }
    return found;
}

}  // namespace

std::vector<Ref<SceneObject>> Hand::Reachable() {
    return ObjectsWhere(&IsReachable);
}

std::vector<Ref<SceneObject>> Hand::Reachable(const std::string& control) {
    const std::vector<std::string> names = Split(control, "/");
    return ObjectsWhere(
        [&](const SceneObject& object) { return IsNamed(object, names) && IsReachable(object); });
}

void Hand::Press(const std::string& control) {
    m_session.RunUntil("the control " + control, [&] { return TryPress(control); });
}

bool Hand::TryPress(const std::string& control) {
    if (!CanPress(control)) {
        return false;
    }
    m_session.RunSeconds(0.4);  // a person's glance, in which a window finishes sliding in
    // Looked up again, since the control may have moved or gone during the wait.
    const std::vector<Ref<SceneObject>> found = Reachable(control);
    if (!found.empty()) {
        Press(*found.front());
    }
    return !found.empty();
}

void Hand::Press(const SceneObject& control) {
    Tap(Canvas::ScreenArea(control).Center());
    m_session.FinishSwitch();
}

void Hand::Tap(Vec2 point, int heldFrames) {
    Drag(point, point, heldFrames);
}

void Hand::Drag(Vec2 from, Vec2 to, int frames) {
    Input::PostPointerDown(from);
    // With 0 frames the loop and its division are skipped, and the pointer goes down and up before
    // a single frame runs.
    for (int frame = 1; frame <= frames; ++frame) {
        m_session.RunFrame();
        Input::PostPointerMove(
            Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Input::PostPointerUp(to);
    m_session.RunFrame();
}

}  // namespace dralm::playtest
