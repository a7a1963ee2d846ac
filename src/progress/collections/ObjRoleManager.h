#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"

namespace dralm {

struct ROLE_DATA;
struct Storage_RoleManager;
class UIShopItemData;

class ObjRole {
public:
    explicit ObjRole(const ROLE_DATA& row) : m_excelData(&row) {}

    int ID() const;
    bool IsUsing() const { return m_isUsing; }
    void SetUsing() { m_isUsing = true; }
    void SetNotUsing() { m_isUsing = false; }

    const ROLE_DATA* m_excelData;

private:
    bool m_isUsing = false;
};

/// The heroes, which is in use, and the order in which the shop offers those still locked.
class ObjRoleManager {
public:
    void LoadData(const Storage_RoleManager& storage);
    void OnEnterGame() { SetDefaultRole(); }
    /// Gives and selects the starting hero, unless one is in use.
    void SetDefaultRole();

    ObjRole* FindData(int roleID) { return m_roleDict.Find(roleID); }
    int UsingRole() const { return m_usingRole ? m_usingRole->ID() : 0; }
    /// An unknown id changes nothing.
    void SelectRole(int roleID);

    /// Draws the order of the locked roles. Needs the shop catalogue.
    void SortLockingRoles();
    void OnUnlockRole(int roleID);
    bool CheckHasLocking() const { return !m_lockingItems.empty(); }
    UIShopItemData* GetNextUnlockRoleItem() const;

    ObjRole* m_usingRole = nullptr;
    OrderedMap<int, ObjRole> m_roleDict;
    std::vector<UIShopItemData*> m_lockingItems;
};

}  // namespace dralm
