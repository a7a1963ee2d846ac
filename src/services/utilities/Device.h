// What the publisher layer asks of the device that it runs on.
#pragma once

#include <string>

#include "engine/platform/Host.h"

namespace dralm::Device {

/// The host's object that answers.
inline constexpr const char* Target = "Device";

inline bool HasNetwork() {
    return HostObject(Target).Ask<bool>("hasNetwork");
}

inline std::string Model() {
    return HostObject(Target).Ask<std::string>("model");
}

/// An empty address opens nothing.
inline void OpenAddress(const std::string& address) {
    if (!address.empty()) {
        HostObject(Target).Call("openAddress", address);
    }
}

}  // namespace dralm::Device
