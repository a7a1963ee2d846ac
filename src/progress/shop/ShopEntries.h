// The kinds of shop entry.
#pragma once

#include "progress/shop/UIShopItemData.h"
#include "progress/soldiers/ObjSoldier.h"

namespace dralm {

class ObjMonster;
class ObjRole;
class ObjSkill;

/// A hero. Any locked one may be unlocked at any time.
class UIRoleShopItemData final : public UIShopItemData {
public:
    explicit UIRoleShopItemData(const SHOP_DATA& row);

    bool IsUsing() const override;
    void UseItem() override;

    ObjRole* const m_roleData;

private:
    bool Grant() override;
};

/// A soldier model, on offer from an upgrade level of its type.
class UISoldierShopItemData final : public UIShopItemData {
public:
    explicit UISoldierShopItemData(const SHOP_DATA& row);

    bool CanUnlock() const override;
    bool IsUsing() const override;
    void UseItem() override;

    ESoldierType SoldierType() const {
        return m_soldier ? m_soldier->SoldierType() : ESoldierType{};
    }
    /// The level that the player's type has.
    int SoldierLevel() const { return m_soldier ? m_soldier->CurLevel() : 0; }
    /// The level that it needs; the largest int when the model names no upgrade row.
    int UnlockLevel() const;

    ObjSoldier* m_soldier = nullptr;
    const SOLDIERS_DATA* m_soldierData = nullptr;
    const UpgradeRow* m_upgradeData = nullptr;  // the row of its type that unlocks the model

private:
    bool Grant() override;
};

/// A skill, on offer from an upgrade level of the mages.
class UISkillShopItemData final : public UIShopItemData {
public:
    explicit UISkillShopItemData(const SHOP_DATA& row);

    bool CanUnlock() const override;
    bool IsUsing() const override;
    void UseItem() override;

    int NeedMagicianLevel() const { return m_needMagicianLevel; }

    ObjSkill* const m_skillData;

private:
    bool Grant() override;

    int m_needMagicianLevel = 0;
};

/// What the two kinds of monster entry share.
class MonsterShopEntry : public UIShopItemData {
public:
    bool IsUsing() const override;
    void UseItem() override;

    ObjMonster* const m_monsterData;

protected:
    explicit MonsterShopEntry(const SHOP_DATA& row);

private:
    bool Grant() override;
};

/// An N or R monster, on offer once the bag holds its price in chips.
class UIMonsterShopItemData final : public MonsterShopEntry {
public:
    explicit UIMonsterShopItemData(const SHOP_DATA& row);

    bool CanUnlock() const override;
    int UnlockLevel() const { return m_unlockLevel; }

    /// How many levels a player has won when the chips reach `need`, if they are awarded from the
    /// start level on and the campaign repeats. The largest int when they never do.
    static int CalculateUnlockLevel(int need, int startLevelID, bool started = false);

private:
    int m_unlockLevel;
};

/// An SR monster, on offer from a login day.
class UIRareMonsterShopItemData final : public MonsterShopEntry {
public:
    explicit UIRareMonsterShopItemData(const SHOP_DATA& row) : MonsterShopEntry(row) {}

    bool CanUnlock() const override;
    int UnlockDay() const;
};

}  // namespace dralm
