#pragma once

#include "frame/events/GameEvent.h"

namespace dralm {

/// The bag's count of a currency has changed.
class UpdateItemCountArgs final : public GameEvent {
public:
    UpdateItemCountArgs(int itemId, double itemCount)
        : GameEvent(EEventType::UpdateItemCount), m_itemId(itemId), m_itemCount(itemCount) {}

    int m_itemId;
    double m_itemCount;  // after the change
};

}  // namespace dralm
