#pragma once

namespace dralm::Log {

/// While it is off, entries are dropped. On at the start of each run.
void SetEnabled(bool enabled);

}  // namespace dralm::Log
