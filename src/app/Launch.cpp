#include "app/Launch.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/Callback.h"
#include "services/publisher/BrenvikManager.h"

namespace dralm {
namespace {

/// By their endings, since the game's own lines begin with the time of day.
constexpr std::array ErrorsByDesign{
    "[SetupGame] The crash reporter has started",
    "android end",  // the publisher's advert bridge has started
};

void Echo(const std::string& message, const std::string& /*stack*/, LogKind kind) {
    if (IsFault(message, kind)) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

}  // namespace

void Launch(std::shared_ptr<Host> host) {
    Host::Install(std::move(host));
    BrenvikInitializeGlimtSettings::Initialize();
}

bool IsFault(const std::string& message, LogKind kind) {
    const auto isIt = [&](const char* error) { return message.ends_with(error); };
    return kind == LogKind::Exception ||
           (kind == LogKind::Error && std::ranges::none_of(ErrorsByDesign, isIt));
}

void EchoOnlyFaults() {
    Log::SetEcho(false);
    Log::Written().Remove(&Echo);
    Log::Written().Add(&Echo);
}

void EchoNothing() {
    Log::SetEcho(false);
    Log::Written().Remove(&Echo);
}

}  // namespace dralm
