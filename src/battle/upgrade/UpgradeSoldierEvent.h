#pragma once

#include "frame/events/GameEvent.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

/// The player has raised the level of a soldier type.
class UpgradeSoldierEvent final : public GameEvent {
public:
    explicit UpgradeSoldierEvent(ESoldierType soldierType)
        : GameEvent(EEventType::SoldierUpgrade), m_soldierType(soldierType) {}

    const ESoldierType m_soldierType;
};

}  // namespace dralm
