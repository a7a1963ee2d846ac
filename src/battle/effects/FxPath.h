// The battle's effects that can be asked for by number.
#pragma once

namespace dralm::FxPath {

inline constexpr int Gold = 1;

/// Makes them known to FxPathBase::GetFxPath.
void Install();

}  // namespace dralm::FxPath
