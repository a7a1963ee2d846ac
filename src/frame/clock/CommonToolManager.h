#pragma once

#include "frame/clock/CommonTimeMgr.h"
#include "frame/events/EventMapOwners.h"
#include "frame/root/GameSystem.h"

namespace dralm {

/// Starts the clock and the pop-up manager when the Root state is entered.
class CommonToolManager : public GameSystem {
public:
    void Describe(Fields& fields) override;
    Routine SysReadyCo() override { return WaitOneFrame(); }
    bool SysEnter() override;

    void Init();

    Ref<CommonTimeMgr> m_timeMgr;
    Ref<MonoBase_Manager> m_popoutMgr;
};

}  // namespace dralm
