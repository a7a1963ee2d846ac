#pragma once

#include <vector>

#include "ui/shops/soldiers/UISkillShopItem.h"
#include "ui/windows/UIBase.h"

namespace dralm {

class ModelShowRoom;
class SkillMono;

/// The list of skills on the mages' page, and the preview of the selected one's effect.
class UISkillShopContent final : public UIBase {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Selects the skill in use, and brings back the preview that OnClose released.
    void OnOpen();
    void OnClose();

    void OnSelectSkillItem(Ref<UIShopItem> view);
    void UpdateSkillShopItems();
    /// 0 when none is selected.
    int SelectedSkillID() const;

    void ShowSkillEffect(int skillID, int index);
    void PlaySkillEffect();
    void StopSkillEffect();

    Event<UISkillShopItemData*> OnSelectSkill;

private:
    Ref<Transform> m_skillItemRoot;
    Ref<UISkillShopItem> m_skillItemPrefab;
    Ref<UISkillShopItem> m_selectedItem;
    std::vector<Ref<UISkillShopItem>> m_skillItems;
    Ref<ModelShowRoom> m_skillShowRoom;
    Ref<SkillMono> m_showingSkillEffect;
};

}  // namespace dralm
