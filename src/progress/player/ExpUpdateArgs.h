/*
 * Wraps the outcome of an experience award in an Exp_LevelUp event, as a copy of its own.
 */
#pragma once

#include "frame/events/GameEvent.h"
#include "progress/player/ObjExp.h"

namespace dralm {

class ExpUpdateArgs final : public GameEvent {
public:
    explicit ExpUpdateArgs(const AddExpRes& result)
        : GameEvent(EEventType::Exp_LevelUp), m_addExpRes(result) {}

    AddExpRes m_addExpRes;
};

}  // namespace dralm
