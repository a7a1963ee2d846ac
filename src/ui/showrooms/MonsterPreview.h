#pragma once

namespace dralm {

class ModelShowRoom;
class UIShopItemData;

/// Puts the monster that the entry sells into the room, in place of what was there. It stands still
/// and takes no part in the battle.
void PreviewMonster(ModelShowRoom& room, const UIShopItemData& entry);

}  // namespace dralm
