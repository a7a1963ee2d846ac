#pragma once

#include <optional>

#include "engine/platform/Host.h"

namespace dralm {

/// The game's side of an object of one of the host's classes. On a host without that class, calls
/// do nothing and questions are answered with false or an empty text.
class HostBridge {
public:
    HostBridge() = default;
    explicit HostBridge(const std::string& className) {
        if (HostObject(className).Exists()) {
            m_object.emplace(className);
        }
    }

    bool Exists() const { return m_object.has_value(); }

protected:
    template <class... Arguments>
    void Call(const std::string& method, const Arguments&... arguments) const {
        if (m_object) {
            m_object->Call(method, arguments...);
        }
    }

    template <class Result, class... Arguments>
    Result Ask(const std::string& method, const Arguments&... arguments) const {
        return m_object ? m_object->Ask<Result>(method, arguments...) : Result();
    }

private:
    std::optional<HostObject> m_object;
};

}  // namespace dralm
