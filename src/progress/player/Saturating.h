#pragma once

#include "engine/core/Math.h"

namespace dralm {

// A save may hold any number at all, so sums of saved numbers stop at the ends of the range.

inline int SaturatedSum(int first, int second) {
    return TruncateToInt(static_cast<double>(first) + second);
}

inline int SaturatedDifference(int first, int second) {
    return TruncateToInt(static_cast<double>(first) - second);
}

}  // namespace dralm
