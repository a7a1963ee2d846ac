#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "ui/flying/UIFlyItem.h"
#include "ui/flying/UIFlyTarget.h"

namespace dralm {

/// Answers ShowFlyItemEvent. A request for a target that has not registered is dropped, and its
/// finish action never runs.
class UIFlyItemController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces an earlier target of the same type.
    void AddFlyTarget(Ref<UIFlyTarget> target) { m_flyTargetTypes[target->m_targetType] = target; }
    bool OnShowFlyItem(const EventPtr& evt);

    void ShowFlyItem(const ObjItem& item, const Vec3& start, EFlyItemFrom from,
                     EFlyItemTarget target, const Action& finish);
    /// The last picture carries the finish action.
    void ShowFlyManyItems(const ObjItem& item, const Vec3& start, EFlyItemFrom from,
                          EFlyItemTarget target, const Action& finish);
    /// The start is a point of the canvases.
    void CreateFlyItem(const ObjItem& item, const Vec3& start, EFlyItemTarget target,
                       const Action& finish);

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

    EventMap GetEventMap();
    Vec3 OnCanvas(const Vec3& point, EFlyItemFrom from) const;
    Routine FlyMany(ObjItem item, Vec3 start, EFlyItemTarget target, Action finish);

    Ref<Transform> m_flyItemParent;
    Ref<UIFlyItem> m_flyItemPrefab;
    int m_maxFlyItemsCount = 5;
    float m_flyItemsInterval = 0.2f;
    std::shared_ptr<AudioClip> m_arrivalSound;
    Ref<Canvas> m_uiCam;
    std::map<EFlyItemTarget, Ref<UIFlyTarget>> m_flyTargetTypes;
};

}  // namespace dralm
