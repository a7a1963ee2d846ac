/*
 * Names the states that the game switches between; None is the state before the first switch.
 */
#pragma once

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(EGameStateType, None = 0, Empty = 1, Root = 2, PreInitial = 3, Login = 100,
           PreLoad = 101, Setting = 104, MainHome = 200, Bag = 201, Shop = 202, Sign = 203,
           Achievement = 204, Game = 205, ReStartGame = 206, Level = 207);

}  // namespace dralm
