#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

/// The desktop's crash reporter. From Start until it is destroyed, a fatal signal leaves a stack
/// trace in "Crash.log" in the data folder. Nothing is sent anywhere.
class CrashReporter final : public Component {
public:
    using LogCallback = Callback<void(const std::string&, const std::string&, LogKind)>;

    /// The id heads the report.
    void Start(const std::string& appId);
    /// Hears, as a warning, of a report that an earlier run has left.
    void SetLogCallback(const LogCallback& callback) const;

    static std::string ReportPath();

private:
    void OnDestroy() override;

    bool m_started = false;
};

}  // namespace dralm
