// Requests for pop-ups. They live this low because any layer may raise a tip.
#pragma once

#include <string>

#include "frame/events/GameEvent.h"

namespace dralm {

DRALM_ENUM(EPopoutType, None = 0, Tips = 1, Bag = 2, OfflineReward = 3, Debug = 4, Levels = 5,
           LuckyDraw = 6, Shop = 7, AdReward = 8);

struct ShowPopoutArgs : GameEvent {
    explicit ShowPopoutArgs(EPopoutType type) : GameEvent(EEventType::ShowPopout), m_type(type) {}

    EPopoutType m_type;
};

struct ShowTipsArgs : ShowPopoutArgs {
    explicit ShowTipsArgs(std::string tips)
        : ShowPopoutArgs(EPopoutType::Tips), m_tipsContent(std::move(tips)) {}

    std::string m_tipsContent;
};

struct ShowPopout_Offline : ShowPopoutArgs {
    ShowPopout_Offline() : ShowPopoutArgs(EPopoutType::OfflineReward) {}
};

struct ShowPopout_Shop : ShowPopoutArgs {
    ShowPopout_Shop() : ShowPopoutArgs(EPopoutType::Shop) {}
};

/// A pop-up has finished closing.
struct HidePopoutArgs : GameEvent {
    explicit HidePopoutArgs(EventPtr args)
        : GameEvent(EEventType::HidePopout), m_args(std::move(args)) {}

    EventPtr m_args;  // the request that showed it
};

}  // namespace dralm
