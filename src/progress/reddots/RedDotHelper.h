// Red dots tell the player that a shop has something to unlock, or something new.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace dralm {

class RedDotCondition;
class RedDotNode;

DRALM_ENUM(ERedDotType, Main = 1, SoldierShop = 10, SoldierShop_Archer = 11,
           SoldierShop_Infantry = 12, SoldierShop_Magician = 13, MonsterShop = 20,
           MonsterShop_N = 21, MonsterShop_R = 22, MonsterShop_SR = 23, RoleShop = 30);

namespace RedDotHelper {

/// One condition and any number of markers for each type.
class RedDotManager {
public:
    RedDotManager();
    ~RedDotManager();

    /// The first condition of a type stays.
    void RegisterCondition(ERedDotType type, std::unique_ptr<RedDotCondition> condition);
    void RegisterRedDot(RedDotNode& node, ERedDotType type);
    void UnRegisterRedDot(RedDotNode& node);
    bool CheckRedDotShow(ERedDotType type) const;
    void NotifyAll(ERedDotType type) const;

private:
    std::map<ERedDotType, std::unique_ptr<RedDotCondition>> m_redDotConditions;
    std::map<ERedDotType, std::vector<Ref<RedDotNode>>> m_redDotDict;
};

/// Needs the shop catalogue. Until it has run, the others do nothing.
void InitRedDotManager();

void RegisterRedDot(RedDotNode& node, ERedDotType type);
void UnRegisterRedDot(RedDotNode& node);
bool CheckRedDotShow(ERedDotType type);
/// Markers do not watch the player: whoever changes something notifies the types that it affects.
void NotifyAll(ERedDotType type);

}  // namespace RedDotHelper
}  // namespace dralm
