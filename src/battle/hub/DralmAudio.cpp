/*
 * Chooses and plays the sounds of a battle. Sounds with a single clip go straight to Play or
 * PlayAt, while those that depend on a soldier type or monster are first looked up by FirstClip.
 * Both helpers skip an empty clip, so a sound without an entry is silence and needs no check by
 * the caller. Skill sounds are the exception, as their clip is handed out instead of played.
 */
#include "battle/hub/DralmAudio.h"

#include "engine/audio/AudioClip.h"
#include "frame/audio/AudioManager.h"

namespace dralm {

DRALM_COMPONENT(DralmAudio);

namespace {

// The member pointer names the key field, so one search serves all the entry types. An entry that
// matches but has no clip is passed over: with key 3 listed first without a clip and then with
// one, the second is returned. No match gives an empty clip.
template <class Entry, class Key>
DralmAudio::Clip FirstClip(const std::vector<Entry>& entries, Key Entry::*field, Key key) {
    for (const Entry& entry : entries) {
        if (entry.*field == key && entry.m_audioClip) {
            return entry.m_audioClip;
        }
    }
    return {};
}

void Play(const DralmAudio::Clip& clip) {
    if (clip) {
        AudioManager::Instance()->Play2DSoundEffect(clip);
    }
}

void PlayAt(const DralmAudio::Clip& clip, const Vec3& position) {
    if (clip) {
        AudioManager::Instance()->Play3DSoundEffect(clip, position);
    }
}

}  // namespace

void DralmAudio::SoldierAttackAudio::Describe(Fields& fields) {
    fields("m_soldierType", m_soldierType);
    fields("m_audioClip", m_audioClip);
}

void DralmAudio::SoldierSkillAudio::Describe(Fields& fields) {
    fields("m_skillID", m_skillID);
    fields("m_audioClip", m_audioClip);
}

void DralmAudio::MonsterAudio::Describe(Fields& fields) {
    fields("m_monsterID", m_monsterID);
    fields("m_audioClip", m_audioClip);
}

void DralmAudio::Describe(Fields& fields) {
    fields("m_gameWinAudio", m_gameWinAudio);
    fields("m_gameLoseAudio", m_gameLoseAudio);
    fields("m_createSoldierAudio", m_createSoldierAudio);
    fields("m_characterDeath", m_characterDeath);
    fields("m_characterMove", m_characterMove);
    fields("m_characterAttack", m_characterAttack);
    fields("m_characterCollect", m_characterCollect);
    fields("m_attackAudio", m_attackAudio);
    fields("m_skillAudio", m_skillAudio);
    fields("m_monsterAppearAudio", m_monsterAppearAudio);
    fields("m_monsterDeathAudio", m_monsterDeathAudio);
    fields("m_monsterAttackAudio", m_monsterAttackAudio);
}

void DralmAudio::PlayGameWinAudio() const {
    Play(m_gameWinAudio);
}

void DralmAudio::PlayGameLoseAudio() const {
    Play(m_gameLoseAudio);
}

void DralmAudio::PlayCharacterDeathAudio() const {
    Play(m_characterDeath);
}

void DralmAudio::PlayCharaterCollectAudio() const {
    Play(m_characterCollect);
}

void DralmAudio::PlayCharacterAttackClip(const Vec3& position) const {
    PlayAt(m_characterAttack, position);
}

void DralmAudio::PlaySoldierAttackAudio(ESoldierType soldierType, const Vec3& position) const {
    PlayAt(FirstClip(m_attackAudio, &SoldierAttackAudio::m_soldierType, soldierType), position);
}

// Appearance and death play flat, without a position, unlike the attack below, which sounds from
// where it happens.
void DralmAudio::PlayMonsterAppearAudio(int monsterID) const {
    Play(FirstClip(m_monsterAppearAudio, &MonsterAudio::m_monsterID, monsterID));
}

void DralmAudio::PlayMonsterDeathAudio(int monsterID) const {
    Play(FirstClip(m_monsterDeathAudio, &MonsterAudio::m_monsterID, monsterID));
}

void DralmAudio::PlayMonsterAttackAudio(int monsterID, const Vec3& position) const {
    PlayAt(FirstClip(m_monsterAttackAudio, &MonsterAudio::m_monsterID, monsterID), position);
}

// Empty when the skill has no clip, so the caller has to be ready for that.
DralmAudio::Clip DralmAudio::GetSoldierSkillAudio(int skillID) const {
    return FirstClip(m_skillAudio, &SoldierSkillAudio::m_skillID, skillID);
}

}  // namespace dralm
