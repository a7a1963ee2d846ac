/*
 * Holds the scene references of a soldier station and the state it builds at run time. The scene
 * references and the two heights are filled through Describe. The soldier data, the upgrade count,
 * the model and its animator are set by the code and must be ready before the event handlers use
 * them.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/events/GameEvent.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

class Animator;
class AudioSource;
class ObjSoldier;
class ParticleSystem;
class Text;

/// The station that shows off one soldier type: the chosen model on a tower that rises with each
/// upgrade.
class UpgradeModel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

    void InitData();
    void SetUnlockLevel(int levelID);
    void SetSoldierModel();
    void UpdateTowerHeight();
    void SetCurrentLevel();

    EventMap GetEventMap();
    bool OnGameLoadFinished(const EventPtr& event);
    bool OnSoldierShopHide(const EventPtr& event);
    bool OnSoldierUpgrade(const EventPtr& event);

    ESoldierType m_soldierType = ESoldierType::Infantry;
    std::vector<Ref<SceneObject>> m_lockingObjs;
    std::vector<Ref<SceneObject>> m_unlockedObjs;
    Ref<Transform> m_tower;
    float m_minHeight = 0;
    float m_maxHeight = 0;
    // The number of upgrades in the type's table, not a level: it divides the tower's range into
    // steps.
    int m_maxLevel = 0;
    Ref<Transform> m_modelRoot;
    Ref<ParticleSystem> m_newUnlockFx;
    Ref<ParticleSystem> m_upgradeFx;
    Ref<AudioSource> m_upgradeSound;
    Ref<Text> m_unlockLevelTx;
    Ref<Text> m_levelTx;
    // Not owned; it belongs to the player's soldier manager.
    ObjSoldier* m_soldierData = nullptr;
    Ref<Transform> m_soldierModel;
    Ref<Animator> m_soldierAnim;
};

}  // namespace dralm
