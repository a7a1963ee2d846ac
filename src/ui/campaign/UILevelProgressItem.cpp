/*
 * Takes a snapshot of one level's state and then draws it. The data's constructor reads the flags
 * from the level and from the player's last selection, SetBossLevel may add an icon afterwards,
 * and the item's SetData turns the flags into visible objects. Nothing is refreshed later, so a
 * change in the level needs new data and another SetData call.
 */
#include "ui/campaign/UILevelProgressItem.h"

#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

UILevelProgressItemData::UILevelProgressItemData(const ObjLevel& level)
    : m_isCurrent(level.LevelID() == Player().m_levelMgr.LastSelectLevelID()),
      m_isLocking(!level.IsUnlock()), m_isCompleted(level.IsCompleted()) {}

void UILevelProgressItemData::SetBossLevel(std::shared_ptr<IconExcelData> icon) {
    m_iconData = std::move(icon);
    m_isBossLevel = true;
}

DRALM_COMPONENT(UILevelProgressItem);

void UILevelProgressItem::Describe(Fields& fields) {
    fields("m_lockingLevelObj", m_lockingLevelObj);
    fields("m_currentLevelObj", m_currentLevelObj);
    fields("m_completedLevelObj", m_completedLevelObj);
    fields("m_normalLevelObj", m_normalLevelObj);
    fields("m_bossLevelObj", m_bossLevelObj);
    fields("m_monsterIcon", m_monsterIcon);
}

void UILevelProgressItem::SetData(const UILevelProgressItemData& data) {
    // These three flags are independent, so a level can be shown as both current and completed;
    // the normal and boss objects below exclude each other.
    SetObjectsActive(m_lockingLevelObj, data.m_isLocking);
    SetObjectsActive(m_currentLevelObj, data.m_isCurrent);
    SetObjectsActive(m_completedLevelObj, data.m_isCompleted);
    CommonHelper::SetObjActive(m_normalLevelObj, !data.m_isBossLevel);
    CommonHelper::SetObjActive(m_bossLevelObj, data.m_isBossLevel);
    // Other levels have no icon data to load.
    if (data.m_isBossLevel) {
        IconHelper::LoadSprite(m_monsterIcon, data.m_iconData);
    }
}

void UILevelProgressItem::SetObjectsActive(const std::vector<Ref<SceneObject>>& objects,
                                           bool active) {
    for (const Ref<SceneObject>& object : objects) {
        CommonHelper::SetObjActive(object, active);
    }
}

}  // namespace dralm
