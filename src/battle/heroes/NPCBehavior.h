#pragma once

#include <memory>

#include "battle/heroes/Character.h"
#include "engine/scene/Layers.h"

namespace dralm {

class NavAgent;
struct NPCStateData;
struct NPCStateMachine;

/// Below this life the red hero looks for stones only this far.
struct CollectRadiusData {
    void Describe(Fields& fields);

    int m_hp = 100;
    float m_searchRadius = 20;
};

/// Walks the red hero between stones and camps. Picking up, paying and fighting are left to the
/// hero's own behaviours.
class NPCBehavior : public Component {
public:
    NPCBehavior();
    ~NPCBehavior() override;

    void Describe(Fields& fields) override;

    void StartNavigation();
    void SetNaviDestination(const Vec3& position);
    void StopNavigation();

    float StoneSearchRadius() const;
    /// From the first run on.
    const NPCStateData& StateData() const;

    Ref<Character> m_npcCharacter;
    float m_moveSpeed = 20;
    LayerMask m_enemyLayer;
    int m_minCollectCount = 0;
    int m_maxCollectCount = 0;  // excluded

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;

    void InitStates();
    void OnGameStart();
    void OnGameOver();

    Ref<NavAgent> m_naviAgent;
    std::vector<CollectRadiusData> m_seachRadiusDatas;
    std::unique_ptr<NPCStateMachine> m_states;
};

}  // namespace dralm
