/*
 * Swaps the model in a preview room for a monster stripped of navigation, physics and soldier
 * behaviour.
 */
#include "ui/showrooms/MonsterPreview.h"

#include "battle/monsters/MonsterPrefabConfig.h"
#include "battle/soldiers/Soldier.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "progress/shop/UIShopItemData.h"
#include "ui/showrooms/ModelShowRoom.h"

namespace dralm {

void PreviewMonster(ModelShowRoom& room, const UIShopItemData& entry) {
    // This runs even if no prefab is found, which leaves the room empty.
    room.Release();
    room.CreateModel(MonsterPrefabConfig::Instance()->TryGetMonsterPrefab(entry.ShopItemID()),
                     entry.ShowRoomIndex());
    room.RemoveFromModel<NavAgent, RigidBody, Soldier>();
}

}  // namespace dralm
