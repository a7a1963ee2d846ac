#pragma once

#include <string>

#include "frame/root/Singleton.h"

namespace dralm {

/// The boot: makes the app object outlive the scenes, starts the managers below it and the crash
/// reporter.
class SetupGame final : public Component {
public:
    static constexpr std::string_view m_stageObjName = AppObjectName;
    /// The app object, once the boot has found it.
    static inline Ref<SceneObject> m_stageObj;

private:
    void OnFirstRun() override;
    void StartCrashReporter();

    std::string m_crashReportId;
};

}  // namespace dralm
