#pragma once

#include "engine/core/Enum.h"

namespace dralm {

/// A unit's camp: the player is blue, the computer red.
DRALM_ENUM(EAlignment, Neutral, Blue, Red);

constexpr EAlignment EnemyOf(EAlignment alignment) {
    return alignment == EAlignment::Blue ? EAlignment::Red : EAlignment::Blue;
}

}  // namespace dralm
