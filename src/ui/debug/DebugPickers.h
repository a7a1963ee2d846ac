// Each of these fills the UIDebugTool on its own object, and does nothing without one.
#pragma once

#include "ui/debug/UIDebugTool.h"

namespace dralm {

struct MONSTER_DATA;
struct SKILLS_DATA;

using UIMonsterDebugItemData = UIDebugRowData<MONSTER_DATA>;
using UISkillDebugItemData = UIDebugRowData<SKILLS_DATA>;

/// Picks the blue monster of this level. The player's own choice stays.
class UIMonsterDebug final : public Component {
public:
    static void OnClick_ChangeSkill(const DebugItemPtr& item);

private:
    void OnCreate() override;

    Ref<UIDebugTool> m_uiDebug;
};

/// Picks the mages' skill.
class UISkillDebug final : public Component {
public:
    static void OnClick_ChangeSkill(const DebugItemPtr& item);

private:
    void OnCreate() override;

    Ref<UIDebugTool> m_uiDebug;
};

}  // namespace dralm
