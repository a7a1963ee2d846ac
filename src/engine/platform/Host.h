// The phone's side of the app: methods that are called by name, messages that come back, and the
// vibration motor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace dralm {

/// An argument or a result; the first alternative is "nothing".
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

struct HostCall {
    std::string target;  // the name of one of the host's classes, or Host::Activity
    std::string method;
    std::vector<HostValue> arguments;

    bool operator==(const HostCall&) const = default;
};

/// What the app runs inside. This base is a host that offers nothing.
class Host {
public:
    /// The target that stands for the app's own screen on the host.
    static constexpr const char* Activity = "Activity";

    virtual ~Host() = default;

    static Host& Current();
    /// For the rest of this run; null brings back the host that offers nothing.
    static void Install(std::shared_ptr<Host> host);

    /// Calls an exposed operation of the shown object of that name, early in the next frame.
    /// A message that nothing receives is logged as a warning and dropped. Main thread only.
    static void Post(std::string objectName, std::string operation, std::string argument = "");

    /// Whether the class or object exists on this host.
    virtual bool Offers(const std::string& /*target*/) const { return false; }
    virtual HostValue Call(const HostCall&) { return {}; }

    /// The amplitude runs from 1 to 255.
    virtual void Vibrate(std::int64_t /*milliseconds*/, int /*amplitude*/) {}
    virtual void CancelVibration() {}
};

/// One of the host's classes or objects, as the game calls it.
///
///     HostObject(Host::Activity).Ask<bool>("isReady", unitName);
class HostObject {
public:
    explicit HostObject(std::string target) : m_target(std::move(target)) {}

    bool Exists() const { return Host::Current().Offers(m_target); }

    template <class... Arguments>
    HostValue Call(const std::string& method, const Arguments&... arguments) const {
        return Host::Current().Call({m_target, method, {HostValue(arguments)...}});
    }

    /// False, zero or empty when the host gives no answer of that type.
    template <class Result, class... Arguments>
    Result Ask(const std::string& method, const Arguments&... arguments) const {
        const HostValue answer = Call(method, arguments...);
        const Result* result = std::get_if<Result>(&answer);
        return result ? *result : Result();
    }

private:
    std::string m_target;
};

}  // namespace dralm
