#pragma once

#include "battle/heroes/Character.h"
#include "frame/events/GameEvent.h"

namespace dralm {

/// Puts both heroes on their birth points, and brings a dead one back after a wait.
class CharacterManager : public Component {
public:
    void Describe(Fields& fields) override;

    static std::string GetRandomNPCName();

    /// Replaces the blue hero by one of the role in use.
    void SetPlayerCharacter();
    void SetNPCCharacter();
    void CharacterReborn(Ref<Character> character);
    static void SetCharacterBirthPoint(Character& character);

    float m_rebornWaitTime = 3;
    std::shared_ptr<CharData> m_playerCharData = std::make_shared<CharData>();
    std::shared_ptr<CharData> m_npcCharData = std::make_shared<CharData>();
    Ref<Character> m_playerCharacter;
    Ref<Character> m_npcCharacter;

private:
    void OnCreate() override;
    void OnFirstRun() override;

    bool OnRoleShopHide(const EventPtr& event);
    void OnGameStart();
    void OnGameWin() { EndBattle(m_playerCharacter, m_npcCharacter); }
    void OnGameLose() { EndBattle(m_npcCharacter, m_playerCharacter); }
    void EndBattle(Ref<Character> winner, Ref<Character> loser);
    Routine RebornLater(Ref<Character> character);

    Ref<Transform> m_npcBirthPoint;
    Ref<Transform> m_playerBirthPoint;
};

}  // namespace dralm
