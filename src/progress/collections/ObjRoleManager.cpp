/*
 * Keeps one entry per row of the role table, the role in use, and a shuffled queue of the roles
 * still locked. LoadData restores the saved choice, and SetDefaultRole fills the gap when there
 * was none. The queue exists once SortLockingRoles has run; its front is the next role on offer,
 * and OnUnlockRole removes from it.
 */
#include "progress/collections/ObjRoleManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "progress/save/SaveRecords.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/records/UnitTables.h"

namespace dralm {

int ObjRole::ID() const {
    return m_excelData->ID;
}

void ObjRoleManager::LoadData(const Storage_RoleManager& storage) {
    for (const auto& [id, row] : DICT_ROLE::Para()) {
        m_roleDict.Add(id, ObjRole(row));
    }
    // An id of 0 or one without a row leaves m_usingRole null, which is what lets SetDefaultRole
    // act later.
    SelectRole(storage.m_usingRole);
}

void ObjRoleManager::SetDefaultRole() {
    if (m_usingRole) {
        return;
    }
    for (auto& [id, role] : m_roleDict) {
        // The first row marked as default wins, and the search ends there.
        if (role.m_excelData->DEFAULT == 1) {
            Player().UnlockItem(id);
            role.SetUsing();
            m_usingRole = &role;
            return;
        }
    }
}

void ObjRoleManager::SelectRole(int roleID) {
    ObjRole* role = FindData(roleID);
    // Unlike the monsters and skills, a failed lookup keeps the present choice instead of clearing
    // it.
    if (roleID == 0 || !role) {
        return;
    }
    if (m_usingRole && m_usingRole != role) {
        m_usingRole->SetNotUsing();
        Debugger::Log("[pruv] 取消使用角色：{0} !", m_usingRole->ID());
    }
    role->SetUsing();
    m_usingRole = role;
    Debugger::Log("[pruv] 使用角色：{0} !", roleID);
}

void ObjRoleManager::SortLockingRoles() {
    m_lockingItems = ShopDataHelper::GetShopItems(EShopType::Role);
    std::erase_if(m_lockingItems, [](const UIShopItemData* item) { return item->IsUnlocked(); });
    const int count = static_cast<int>(m_lockingItems.size());
    if (count >= 2) {
        // The references let the swaps shuffle the vector in place. A slot may draw itself and
        // stay as it is. The draw is used as an index, so it has to stay below count.
        for (UIShopItemData*& item : m_lockingItems) {
            std::swap(item, m_lockingItems[Random().Range(0, count)]);
        }
    }
}

void ObjRoleManager::OnUnlockRole(int roleID) {
    const auto found = std::ranges::find(m_lockingItems, roleID, &UIShopItemData::ShopItemID);
    // Erasing end() would be undefined, so an id that is not queued is passed over. The others
    // keep their drawn order.
    if (found != m_lockingItems.end()) {
        m_lockingItems.erase(found);
    }
}

UIShopItemData* ObjRoleManager::GetNextUnlockRoleItem() const {
    return m_lockingItems.empty() ? nullptr : m_lockingItems.front();
}

}  // namespace dralm
