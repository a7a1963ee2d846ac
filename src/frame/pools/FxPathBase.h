// The asset paths of effects by their type. The battle fills the table.
#pragma once

#include <map>
#include <string>

#include "engine/core/PerRun.h"

namespace dralm::FxPathBase {

inline PerRun<std::map<int, std::string>> m_fxDict;

/// Empty for the type 0 and while the table is empty; an unknown type is logged.
std::string GetFxPath(int type);

}  // namespace dralm::FxPathBase
