/*
 * Turns show requests into pop-up instances and decides when each may appear. Queued kinds share
 * one slot, held by the request in m_level1Data, while stacking kinds open at once. When a pop-up
 * reports its closing, the slot is freed and the next waiting request goes through ShowPopout
 * again.
 */
#include "ui/popouts/PopoutMgr.h"

namespace dralm {

DRALM_COMPONENT(PopoutMgr);

void PopoutMgr::Describe(Fields& fields) {
    fields("m_popoutResources", m_popoutResources);
    fields("m_popupDepth0", m_popupDepth0);
    fields("m_popupDepth1", m_popupDepth1);
}

EventMap PopoutMgr::GetUIEventMap() {
    return {{EEventType::ShowPopout, {this, &PopoutMgr::ShowPopout}},
            {EEventType::HidePopout, {this, &PopoutMgr::HidePopout}}};
}

bool PopoutMgr::ShowPopout(const EventPtr& evt) {
    const auto request = EventAs<ShowPopoutArgs>(evt);
    const PopoutResData* res =
        request ? m_popoutResources->GetPopoutResData(request->m_type) : nullptr;
    if (!res || !res->m_prefab) {
        return true;
    }
    const bool takesTurns = res->m_showSequence == EPopoutShowSequence::Level0;
    if (takesTurns && m_level1Data) {
        // A request for the type already in the slot is dropped, others wait. With type A open, a
        // second A is lost, but two requests for B both queue.
        if (m_level1Data->m_type != res->m_popoutType) {
            m_popoutQueue.push_back(request);
        }
        return true;
    }
    const Ref<PopoutBase> popout = Create(*res);  // first: if this throws, the slot stays free
    // The slot is taken before Show, so that a pop-up closing within that call finds its request
    // there and frees it.
    if (takesTurns) {
        m_level1Data = request;
    }
    popout->Show(request);
    if (!takesTurns) {
        m_level2Popouts.push_back(popout);
    } else if (m_level1Data == request) {  // or else it has closed already
        m_level1Popout = popout;
    }
    return true;
}

Ref<PopoutBase> PopoutMgr::Create(const PopoutResData& res) const {
    const Ref<Rect> layer = res.m_depth == EPopoutDepth::Death1 ? m_popupDepth1 : m_popupDepth0;
    const Ref<PopoutBase> popout = Instantiate(res.m_prefab, &layer->Object());
    if (const Ref<Rect> rect = popout->GetComponent<Rect>()) {
        rect->ClearOffsets();
    }
    return popout;
}

bool PopoutMgr::HidePopout(const EventPtr& evt) {
    const auto report = EventAs<HidePopoutArgs>(evt);
    const auto request = report ? EventAs<ShowPopoutArgs>(report->m_args) : nullptr;
    const PopoutResData* res =
        request ? m_popoutResources->GetPopoutResData(request->m_type) : nullptr;
    if (!res) {
        return true;
    }
    if (res->m_showSequence == EPopoutShowSequence::Level1) {
        // Clears out entries that equal an empty reference rather than searching for the one that
        // reported.
        std::erase(m_level2Popouts, Ref<PopoutBase>());
    } else if (m_level1Data && m_level1Data->m_type == request->m_type) {
        // The slot must be free before ShowPopout runs, or the next request would be queued again.
        m_level1Popout = nullptr;
        m_level1Data = nullptr;
        if (!m_popoutQueue.empty()) {
            const EventPtr next = m_popoutQueue.front();
            m_popoutQueue.pop_front();
            ShowPopout(next);
        }
    }
    return true;
}

Ref<PopoutBase> PopoutMgr::GetShowingPopout(EPopoutType type) const {
    // Stacking pop-ups are searched first, skipping empty references, and then the queued slot.
    for (const Ref<PopoutBase>& popout : m_level2Popouts) {
        if (popout && popout->m_popoutType == type) {
            return popout;
        }
    }
    return m_level1Popout && m_level1Popout->m_popoutType == type ? m_level1Popout : nullptr;
}

}  // namespace dralm
