// Small chores that every layer has. Those that take an object accept a missing one.
// CommonHelperUI.h adds those on labels and canvas groups; higher layers add their own.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "frame/root/EGameStateType.h"

namespace dralm {

/// What to load when a level is started without naming one.
DRALM_ENUM(ELoadLevelOnNoSelect, DefaultLevel = 0, LastSelectLevel = 1);

namespace CommonHelper {

void SetObjActive(Ref<SceneObject> obj, bool active);
/// The same for a component's object.
void SetObjActive(Ref<Component> component, bool active);

/// The children go at the end of the frame.
void DestroyChildren(Ref<Transform> tf);
/// The children are hidden and taken off the node at once.
void DestroyChildrenImmediate(Ref<Transform> tf);

void ShowTips(const std::string& tips);
/// Shows the tip once the game has come to that state and no scene switch is under way, for a
/// tip that must outlast the scenes of now.
void ShowTipsOnArrival(const std::string& tips, EGameStateType state);

/// "/B/C" for C below B below a root.
std::string GetHierarchyPath(Ref<Transform> transform);
/// All descendants, depth first. The node must exist.
std::vector<Ref<Transform>> GetChilds(Ref<Transform> tf);
/// All descendants, and then the node itself.
std::vector<Ref<Transform>> GetAllChildren(Ref<Transform> tf);
/// Moves a whole tree to a layer. The node must exist.
void SetTransfromLayer(Ref<Transform> go, int layer);
/// Of the shown rigid bodies on the object and below it.
float GetTotalMass(Ref<SceneObject> obj);

/// The offset from the start, at `time`, of a throw that takes `maxTime` and peaks at `height`.
Vec3 GetProPosition(const Vec3& m_startPos, const Vec3& m_endPos, float height, float maxTime,
                    float time);
/// Points on a level circle, `detlaTheta` radians apart.
std::vector<Vec3> GetCirclePointsAroundPos(const Vec3& centerPos, float radius, float detlaTheta,
                                           bool close);
/// 1st, 2nd, 11th.
std::string GetOrdinalStr(int num);

/// The distinct elements of A that B lacks.
template <class T>
std::vector<T> FindDifference_NewElementInA(const std::vector<T>& A, const std::vector<T>& B) {
    std::vector<T> result;
    for (const T& element : A) {
        if (std::ranges::count(B, element) == 0 && std::ranges::count(result, element) == 0) {
            result.push_back(element);
        }
    }
    return result;
}

/// The distinct elements that only one of the lists has.
template <class T> std::vector<T> FindDifference(const std::vector<T>& A, const std::vector<T>& B) {
    std::vector<T> result = FindDifference_NewElementInA(A, B);
    const std::vector<T> onlyInB = FindDifference_NewElementInA(B, A);
    result.insert(result.end(), onlyInB.begin(), onlyInB.end());
    return result;
}

/// Draws `count` elements; with `canReply` one may come more than once.
template <class T> std::vector<T> GetRandomList(std::vector<T> list, int count, bool canReply) {
    if (list.empty() || (!canReply && count >= std::ssize(list))) {
        return list;
    }
    std::vector<T> result;
    for (int i = 0; i < count; ++i) {
        const T drawn = list[Random().Range(0, static_cast<int>(list.size()))];
        if (canReply) {
            result.push_back(drawn);
        } else if (std::ranges::count(result, drawn) == 0) {
            result.push_back(drawn);
            list.erase(std::find(list.begin(), list.end(), drawn));
        }
    }
    return result;
}

}  // namespace CommonHelper
}  // namespace dralm
