/*
 * Declares the level's store of battle clips: single clips for the outcome, the heroes and soldier
 * creation, and lists whose entries pair a clip with a soldier type, skill id or monster id. The
 * play methods are const and name a sound by its occasion or key, so callers never handle the
 * clip. The getters instead hand the clip out and leave the playing to the caller.
 */
#pragma once

#include <memory>
#include <vector>

#include "frame/root/Singleton.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

// A forward declaration is enough here, because a shared_ptr member may point to an incomplete
// type.
struct AudioClip;

/// The level's table of battle sounds. A clip that is left empty plays nothing.
class DralmAudio : public MonoSingleton<DralmAudio> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    struct SoldierAttackAudio {
        void Describe(Fields& fields);
        ESoldierType m_soldierType{};
        Clip m_audioClip;
    };
    struct SoldierSkillAudio {
        void Describe(Fields& fields);
        int m_skillID = 0;
        Clip m_audioClip;
    };
    struct MonsterAudio {
        void Describe(Fields& fields);
        int m_monsterID = 0;
        Clip m_audioClip;
    };

    void Describe(Fields& fields) override;

    void PlayGameWinAudio() const;
    void PlayGameLoseAudio() const;
    void PlayCharacterDeathAudio() const;
    void PlayCharaterCollectAudio() const;
    void PlayCharacterAttackClip(const Vec3& position) const;
    // Soldiers and monsters are heard from where they fight, softer the further off they are.
    void PlaySoldierAttackAudio(ESoldierType soldierType, const Vec3& position) const;
    void PlayMonsterAppearAudio(int monsterID) const;
    void PlayMonsterDeathAudio(int monsterID) const;
    void PlayMonsterAttackAudio(int monsterID, const Vec3& position) const;

    // Returns a second owner of the clip, which may be empty, so the caller has to allow for null.
    Clip GetCharacterMoveClip() const { return m_characterMove; }
    Clip GetSoldierCreateAudio() const { return m_createSoldierAudio; }
    Clip GetSoldierSkillAudio(int skillID) const;

private:
    Clip m_gameWinAudio;
    Clip m_gameLoseAudio;
    Clip m_createSoldierAudio;
    Clip m_characterDeath;
    Clip m_characterMove;
    Clip m_characterAttack;
    Clip m_characterCollect;
    // The key sits inside the entry, so the vector itself rules out neither a missing nor a
    // doubled key.
    std::vector<SoldierAttackAudio> m_attackAudio;
    std::vector<SoldierSkillAudio> m_skillAudio;
    // The three monster lists are independent: a monster may have an attack clip and no appear
    // clip.
    std::vector<MonsterAudio> m_monsterAppearAudio;
    std::vector<MonsterAudio> m_monsterDeathAudio;
    std::vector<MonsterAudio> m_monsterAttackAudio;
};

}  // namespace dralm
