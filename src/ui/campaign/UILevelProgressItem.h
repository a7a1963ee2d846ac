/*
 * Separates what is known about a level on the strip from the component that shows it. The data is
 * built from a level, may be marked as a boss level, and is then handed to the item, which keeps
 * no copy of it.
 */
#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "tables/icons/IconExcelData.h"

namespace dralm {

class ObjLevel;

struct UILevelProgressItemData {
    explicit UILevelProgressItemData(const ObjLevel& level);

    /// Marks the level at which a monster is unlocked.
    void SetBossLevel(std::shared_ptr<IconExcelData> icon);

    bool m_isCurrent = false;
    bool m_isLocking = false;
    bool m_isCompleted = false;
    bool m_isBossLevel = false;
    // Set together with m_isBossLevel by SetBossLevel, and read only when that flag is true.
    std::shared_ptr<IconExcelData> m_iconData;
};

/// One level's mark on the chapter strip.
class UILevelProgressItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(const UILevelProgressItemData& data);
    static void SetObjectsActive(const std::vector<Ref<SceneObject>>& objects, bool active);

private:
    // Each of these three states can switch several objects at once.
    std::vector<Ref<SceneObject>> m_lockingLevelObj;
    std::vector<Ref<SceneObject>> m_currentLevelObj;
    std::vector<Ref<SceneObject>> m_completedLevelObj;
    Ref<SceneObject> m_normalLevelObj;
    Ref<SceneObject> m_bossLevelObj;
    Ref<Image> m_monsterIcon;
};

}  // namespace dralm
