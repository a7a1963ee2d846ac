/*
 * Offers free functions that keep no state: chores on object trees, tips raised as events, and
 * calculations for throws, circles and ordinals. A tip that has to wait does so in a routine on
 * SceneChangeController.
 */
#include "frame/utilities/CommonHelper.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/physics/RigidBody.h"
#include "frame/events/EventManager.h"
#include "frame/events/PopoutEvents.h"
#include "frame/root/GameRoot.h"
#include "frame/scenes/SceneChangeController.h"

namespace dralm::CommonHelper {

void SetObjActive(Ref<SceneObject> obj, bool active) {
    if (obj) {
        obj->SetActive(active);
    }
}

void SetObjActive(Ref<Component> component, bool active) {
    if (component) {
        component->Object().SetActive(active);
    }
}

void DestroyChildren(Ref<Transform> tf) {
    // The count is read once and counted down, because Destroy leaves the children in place until
    // the frame ends; a loop that waited for ChildCount to reach zero would not finish.
    for (int i = tf ? tf->Object().ChildCount() : 0; i > 0; --i) {
        Destroy(&tf->Object().Child(i - 1));
    }
}

void DestroyChildrenImmediate(Ref<Transform> tf) {
    while (tf && tf->Object().ChildCount() > 0) {
        SceneObject& child = tf->Object().Child(tf->Object().ChildCount() - 1);
        child.SetActive(false);
        // Detaching is what lowers ChildCount and so ends the loop.
        child.SetParent({});
        Destroy(&child);
    }
}

void ShowTips(const std::string& tips) {
    RaiseEvent<ShowTipsArgs>(tips);
}

namespace {

// The text is taken by value because the routine outlives the caller's string.
Routine ShowTipsWhenSettled(std::string tips, EGameStateType state) {
    while (GameRoot::CurState() != state || SceneChangeController::IsSwitching()) {
        co_await NextFrame();
    }
    ShowTips(tips);
}

}  // namespace

void ShowTipsOnArrival(const std::string& tips, EGameStateType state) {
    SceneChangeController::Instance()->StartRoutine(ShowTipsWhenSettled(tips, state));
}

std::string GetHierarchyPath(Ref<Transform> transform) {
    // The root ends the recursion with an empty string, which leaves its own name out and makes
    // the path begin with a slash.
    if (!transform || !transform->Parent()) {
        return "";
    }
    return Format("{0}/{1}", GetHierarchyPath(transform->Parent()), transform->Object().Name());
}

std::vector<Ref<Transform>> GetChilds(Ref<Transform> tf) {
    std::vector<Ref<Transform>> nodes = tf->GetComponentsInChildren<Transform>(true);
    // The search returns the node itself first, so that entry is dropped.
    nodes.erase(nodes.begin());
    return nodes;
}

std::vector<Ref<Transform>> GetAllChildren(Ref<Transform> tf) {
    if (!tf) {
        return {};
    }
    std::vector<Ref<Transform>> nodes = GetChilds(tf);
    nodes.push_back(tf);
    return nodes;
}

void SetTransfromLayer(Ref<Transform> go, int layer) {
    for (SceneObject* object : go->Object().SelfAndDescendants()) {
        object->SetLayer(layer);
    }
}

float GetTotalMass(Ref<SceneObject> obj) {
    float mass = 0;
    // A hidden object weighs 0, whatever bodies it has.
    if (obj && obj->IsActiveInHierarchy()) {
        for (const Ref<RigidBody>& body : obj->GetComponentsInChildren<RigidBody>()) {
            mass += body->Mass();
        }
    }
    return mass;
}

Vec3 GetProPosition(const Vec3& m_startPos, const Vec3& m_endPos, float height, float maxTime,
                    float time) {
    const float distance = glm::distance(m_startPos, m_endPos);
    const float half = distance / 2;
    // The square is tested because it is the divisor below, and a tiny distance can square to zero
    // in a float.
    if (half * half == 0 || maxTime == 0) {
        return {};
    }
    const float travelled = distance / maxTime * time;
    // A parabola that is 0 at both ends. For distance 10, height 4 and maxTime 2, time 0.5 gives
    // travelled 2.5 and rise 4 - 6.25 * 0.16 = 3, and time 1 gives the peak of 4. Time is not
    // clamped, so beyond maxTime the rise turns negative.
    const float rise = height - (travelled - half) * (travelled - half) * (height / (half * half));
    return Normalized(m_endPos - m_startPos) * travelled + Axis::Up * rise;
}

std::vector<Vec3> GetCirclePointsAroundPos(const Vec3& centerPos, float radius, float detlaTheta,
                                           bool close) {
    std::vector<Vec3> points;
    // A step of 1 gives seven points, at 0 to 6 radians, since 7 exceeds 2 * Pi; close adds the
    // first again as an eighth.
    for (float angle = 0; angle < 2 * Pi; angle += detlaTheta) {
        points.push_back(centerPos + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
        // A step that is zero, negative or too small to change the float would loop forever, so it
        // ends after one point.
        if (!(angle + detlaTheta > angle)) {
            break;
        }
    }
    if (close && detlaTheta > 0) {
        points.push_back(points.front());
    }
    return points;
}

std::string GetOrdinalStr(int num) {
    if (num == 0) {
        return "0";
    }
    // A tens digit of 1 forces "th": 112 % 100 / 10 is 1, so last becomes 0, while 21 keeps its 1
    // and gets "st".
    const int last = num % 100 / 10 == 1 ? 0 : num % 10;
    return Format("{0}{1}", num, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

}  // namespace dralm::CommonHelper
