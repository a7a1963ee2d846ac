#pragma once

#include "engine/core/Enum.h"

namespace dralm {

/// The first three have texts of their own; the others show the English ones.
DRALM_ENUM(LANGUAGE, NONE = -1, SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH, JAPANESE,
           VIETNAMESE, THAI, KOREAN, SPANISH, PORTUGUESE, RUSSIAN, GERMAN, FRENCH);

}  // namespace dralm
