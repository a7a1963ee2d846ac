// What the game, its tools and its tests all do with a new engine, and how they judge its log.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

namespace dralm {

/// Everything that comes before the first scene.
void Launch(std::shared_ptr<Host> host);

/// An error or an exception, but for the few errors that normal play logs by design.
bool IsFault(const std::string& message, LogKind kind);

/// From now on the standard error stream shows faults only.
void EchoOnlyFaults();
/// From now on it shows nothing of the log.
void EchoNothing();

}  // namespace dralm
