/*
 * Links red-dot types to the conditions that decide them and to the markers that show the answer.
 * InitRedDotManager makes the one manager and fills in its conditions; markers then add and remove
 * themselves through the free functions. NotifyAll asks the condition of a type once and hands the
 * result to each marker of that type. The free functions test for the manager first, so markers
 * built before it exists are not registered later.
 */
#include "progress/reddots/RedDotHelper.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "frame/log/Debugger.h"
#include "progress/reddots/RedDotCondition.h"
#include "progress/reddots/RedDotNode.h"

namespace dralm::RedDotHelper {
namespace {

PerRun<RedDotManager> _instance;  // made by InitRedDotManager alone

template <class Condition, class... Args> void Register(ERedDotType type, Args... args) {
    _instance->RegisterCondition(type, std::make_unique<Condition>(args...));
}

}  // namespace

RedDotManager::RedDotManager() = default;
RedDotManager::~RedDotManager() = default;

void RedDotManager::RegisterCondition(ERedDotType type,
                                      std::unique_ptr<RedDotCondition> condition) {
    // When the type is taken, the new condition is destroyed on return and the old one keeps
    // deciding.
    if (!m_redDotConditions.try_emplace(type, std::move(condition)).second) {
        Debugger::Log("[pruv] 重复注册红点条件！RedDotType：{0} ", type);
    }
}

void RedDotManager::RegisterRedDot(RedDotNode& node, ERedDotType type) {
    m_redDotDict[type].emplace_back(&node);
}

void RedDotManager::UnRegisterRedDot(RedDotNode& node) {
    // A marker may stand under several types, so the lists of all types are searched. A marker
    // that is in none is simply not found, which makes a second release harmless.
    for (auto& [type, nodes] : m_redDotDict) {
        const auto found = std::find(nodes.begin(), nodes.end(), Ref(&node));
        if (found != nodes.end()) {
            nodes.erase(found);
        }
    }
}

bool RedDotManager::CheckRedDotShow(ERedDotType type) const {
    const auto found = m_redDotConditions.find(type);
    if (found == m_redDotConditions.end()) {
        // Main, for one, gets no condition in InitRedDotManager, so a check of it is logged and
        // answers false.
        Debugger::Log("[pruv] 没有找到红点事件：{0}", type);
        return false;
    }
    return found->second->CanShowRedDot();
}

void RedDotManager::NotifyAll(ERedDotType type) const {
    const auto found = m_redDotDict.find(type);
    if (found == m_redDotDict.end()) {
        // Without a list for the type, the condition is not even asked.
        return;
    }
    const bool show = CheckRedDotShow(type);
    Debugger::Log("[pruv] 通知红点事件！ redDotType = {0}  canShow = {1}", type, show);
    // On a copy: showing a marker runs its hooks, which may make or release others.
    for (const Ref<RedDotNode>& node : std::vector(found->second)) {
        // A marker destroyed by the hooks of an earlier one is still in the copy, as an empty
        // reference.
        if (node) {
            node->SetCanShow(show);
        }
    }
}

void InitRedDotManager() {
    // Peek looks without making the manager; the first Register below makes it. A second call
    // therefore adds nothing.
    if (_instance.Peek()) {
        return;
    }
    Register<RedDotCondition_SoldierShop>(ERedDotType::SoldierShop);
    Register<RedDotCondition_ArcherShop>(ERedDotType::SoldierShop_Archer);
    Register<RedDotCondition_InfantryShop>(ERedDotType::SoldierShop_Infantry);
    Register<RedDotCondition_MagicianShop>(ERedDotType::SoldierShop_Magician);
    Register<RedDotCondition_MonsterShop>(ERedDotType::MonsterShop);
    Register<RedDotCondition_ShopType>(ERedDotType::MonsterShop_N, EShopType::Monster_N);
    Register<RedDotCondition_ShopType>(ERedDotType::MonsterShop_R, EShopType::Monster_R);
    Register<RedDotCondition_ShopType>(ERedDotType::MonsterShop_SR, EShopType::Monster_SR);
    Register<RedDotCondition_RoleShop>(ERedDotType::RoleShop);
}

void RegisterRedDot(RedDotNode& node, ERedDotType type) {
    if (_instance.Peek()) {
        _instance->RegisterRedDot(node, type);
    }
}

void UnRegisterRedDot(RedDotNode& node) {
    if (_instance.Peek()) {
        _instance->UnRegisterRedDot(node);
    }
}

bool CheckRedDotShow(ERedDotType type) {
    return _instance.Peek() && _instance->CheckRedDotShow(type);
}

void NotifyAll(ERedDotType type) {
    if (_instance.Peek()) {
        _instance->NotifyAll(type);
    }
}

}  // namespace dralm::RedDotHelper
