/*
 * Restores the two tutorial flags from the save and marks the tutorial as done, whether or not it
 * was running.
 */
#include "progress/player/ObjGuideManager.h"

#include "progress/save/SaveRecords.h"

namespace dralm {

void ObjGuideManager::LoadData(const Storage_GuideManager& storage) {
    m_alreadyGuide = storage.m_alreadyGuide;
    m_isInGuide = storage.m_isInGuide;
}

void ObjGuideManager::FinishGuide() {
    m_alreadyGuide = true;
    m_isInGuide = false;
}

}  // namespace dralm
