/*
 * Sends a stage event whose label carries the completed levels plus one, so 4 wins are reported as
 * level 5.
 */
#include "ui/level/StageReport.h"

#include "engine/core/Format.h"
#include "progress/player/ObjPlayer.h"
#include "services/BrenvikInterface.h"

namespace dralm {

void ReportCurrentStage(const char* type) {
    const std::string label =
        Format(BrenvikEvent::Level, Player().m_levelMgr.CompletedLevelCount() + 1LL);
    BrenvikInterface::BrenvikEvent(BrenvikEvent::Stage, type, label);
}

}  // namespace dralm
