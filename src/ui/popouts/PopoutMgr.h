#pragma once

#include <deque>

#include "engine/canvas/Rect.h"
#include "frame/events/EventMapOwners.h"
#include "ui/popouts/PopoutResources.h"

namespace dralm {

/// Answers requests for pop-ups: makes them from their templates, and lets those of the queued kind
/// take turns.
class PopoutMgr final : public MonoBase_Manager {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    bool ShowPopout(const EventPtr& evt);
    bool HidePopout(const EventPtr& evt);

    Ref<PopoutBase> GetShowingPopout(EPopoutType type) const;
    bool PopoutIsShowing(EPopoutType type) const {
        return static_cast<bool>(GetShowingPopout(type));
    }

private:
    Ref<PopoutBase> Create(const PopoutResData& res) const;

    Ref<PopoutResources> m_popoutResources;
    Ref<Rect> m_popupDepth0;
    Ref<Rect> m_popupDepth1;

    Ref<PopoutBase> m_level1Popout;                // the one of the queued kind
    std::vector<Ref<PopoutBase>> m_level2Popouts;  // those of the stacking kind
    std::shared_ptr<ShowPopoutArgs> m_level1Data;  // null while the queued kind's slot is free
    std::deque<EventPtr> m_popoutQueue;
};

}  // namespace dralm
