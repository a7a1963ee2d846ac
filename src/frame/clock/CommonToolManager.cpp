/*
 * Before its first start the clock's stamp is the local wall clock, so Init sets it running from
 * the present.
 */
#include "frame/clock/CommonToolManager.h"

namespace dralm {

DRALM_COMPONENT(CommonToolManager);

void CommonToolManager::Describe(Fields& fields) {
    fields("m_timeMgr", m_timeMgr);
    fields("m_popoutMgr", m_popoutMgr);
}

bool CommonToolManager::SysEnter() {
    Init();
    return false;
}

void CommonToolManager::Init() {
    m_timeMgr->Init(m_timeMgr->GetTimeStamp());
    m_popoutMgr->Init();
}

}  // namespace dralm
