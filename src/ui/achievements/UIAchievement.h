#pragma once

#include "ui/widgets/TolvarScrollGrid.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// Lists the achievements. Nothing tracks or rewards them.
class UIAchievement final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void UpdateAchievements();

private:
    void OnShowed(const EventPtr&) override { UpdateAchievements(); }
    bool OnEventAchievementUpdate(const EventPtr& evt);

    Ref<TolvarScrollGrid> m_scrollGrid;
};

class UIAchievementItem final : public TolvarScrollGridItem {
public:
    void Describe(Fields& fields) override;
    void FillData(const DataList& rows, int index) override;

private:
    Ref<TolvarText> m_name;
    Ref<TolvarText> m_description;
    /// One for each type of achievement, from type 1 on. All but the row's are hidden.
    std::vector<Ref<SceneObject>> m_badges;
};

}  // namespace dralm
