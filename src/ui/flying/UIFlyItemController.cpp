/*
 * Turns fly-item events into pictures that travel to a registered target. OnShowFlyItem chooses
 * between one picture and a series, OnCanvas converts the start, and both ways end in
 * CreateFlyItem, which instantiates the prefab and gives it an action for its arrival. UIFlyTarget
 * objects fill the map in which CreateFlyItem looks up the goal. The canvas found in OnCreate is a
 * precondition: without it neither Show method starts a picture.
 */
#include "ui/flying/UIFlyItemController.h"

#include "frame/audio/AudioManager.h"
#include "frame/events/EventManager.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIFlyItemController);

void UIFlyItemController::Describe(Fields& fields) {
    fields("m_flyItemParent", m_flyItemParent);
    fields("m_flyItemPrefab", m_flyItemPrefab);
    fields("m_maxFlyItemsCount", m_maxFlyItemsCount);
    fields("m_flyItemsInterval", m_flyItemsInterval);
    fields("m_arrivalSound", m_arrivalSound);
}

void UIFlyItemController::OnCreate() {
    m_uiCam = CommonHelper::FindUICameraFromParent(m_flyItemParent);
}

void UIFlyItemController::OnFirstRun() {
    BindEventMap(GetEventMap(), Object());
}

void UIFlyItemController::OnDestroy() {
    DetachEventMap(GetEventMap());
}

// Binding and detaching each build this map afresh, so it has to give the same entries both times.
EventMap UIFlyItemController::GetEventMap() {
    return {{EEventType::FlyItem, {this, &UIFlyItemController::OnShowFlyItem}}};
}

bool UIFlyItemController::OnShowFlyItem(const EventPtr& evt) {
    const auto fly = EventAs<ShowFlyItemEvent>(evt);
    if (fly && fly->m_flyManyTimes) {
        ShowFlyManyItems(fly->m_item, fly->m_fromWPos, fly->m_from, fly->m_target, fly->m_onFinish);
    } else if (fly) {
        ShowFlyItem(fly->m_item, fly->m_fromWPos, fly->m_from, fly->m_target, fly->m_onFinish);
    }
    return false;
}

void UIFlyItemController::ShowFlyItem(const ObjItem& item, const Vec3& start, EFlyItemFrom from,
                                      EFlyItemTarget target, const Action& finish) {
    if (m_uiCam) {
        CreateFlyItem(item, OnCanvas(start, from), target, finish);
    }
}

void UIFlyItemController::ShowFlyManyItems(const ObjItem& item, const Vec3& start,
                                           EFlyItemFrom from, EFlyItemTarget target,
                                           const Action& finish) {
    if (m_uiCam) {
        StartRoutine(FlyMany(item, OnCanvas(start, from), target, finish));
    }
}

Vec3 UIFlyItemController::OnCanvas(const Vec3& point, EFlyItemFrom from) const {
    // A UI start already lies on the canvas and passes unchanged; a world point is projected
    // through the main camera first.
    return from == EFlyItemFrom::UI ? point
                                    : CommonHelper::WorldToUIPoint(Camera::Main(), m_uiCam, point);
}

// The item, start and action are taken by value because the routine goes on after its caller has
// returned, when references could point at dead objects.
Routine UIFlyItemController::FlyMany(ObjItem item, Vec3 start, EFlyItemTarget target,
                                     Action finish) {
    for (int i = 0; i < m_maxFlyItemsCount; ++i) {
        // With the defaults of 5 pictures and 0.2 seconds, they leave at about 0, 0.2, 0.4, 0.6
        // and 0.8 seconds, and only the one with i = 4 carries the finish action.
        CreateFlyItem(item, start, target, i == m_maxFlyItemsCount - 1 ? finish : Action());
        co_await WaitSeconds(m_flyItemsInterval);
    }
}

void UIFlyItemController::CreateFlyItem(const ObjItem& item, const Vec3& start,
                                        EFlyItemTarget target, const Action& finish) {
    // For a type that has not registered, the map's index operator adds an empty reference, which
    // the next test turns away.
    const Ref<UIFlyTarget> goal = m_flyTargetTypes[target];
    if (!goal) {
        return;
    }
    // This runs at the end of the flight, not now, so the goal is tested once more before its
    // animation is played.
    const Action arrive(this, [this, goal, finish] {
        if (goal) {
            goal->PlayAnim();
        }
        if (m_arrivalSound) {
            AudioManager::Instance()->Play2DSoundEffect(m_arrivalSound);
        }
        finish();
    });
    // The goal's position is read once here, so a picture under way does not follow a target that
    // moves.
    Instantiate(m_flyItemPrefab, &m_flyItemParent->Object())
        ->Init(item, start, goal->m_target->Position(), arrive);
}

}  // namespace dralm
