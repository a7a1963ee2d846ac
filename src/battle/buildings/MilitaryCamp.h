#pragma once

#include "battle/buildings/BuildingBase.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

class AudioSource;
class CampColor;
class ModelManager;

/// Turns the stones that a hero pays in into soldiers, one production run at a time. A neutral
/// building carries one of these for each colour.
class MilitaryCamp : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// The standing camps that make soldiers of that colour: its own, then the neutral ones.
    static std::vector<Ref<MilitaryCamp>> OpenTo(EAlignment alignment);

    void AddStone(int addCount) { m_stoneCount += addCount; }
    /// False, and no change, when fewer are stored.
    bool ReduceStone(int count);
    int StoneCount() const { return m_stoneCount; }

    Ref<BuildingBase> m_building;
    EAlignment m_soldierAlignment = EAlignment::Neutral;
    ESoldierType m_soliderType = ESoldierType::Infantry;
    Ref<Transform> m_birthPoint;
    int m_soldierPrice = 1;  // stones a run
    int m_createCount = 1;   // soldiers a run
    float m_makeSoldierTime = 1;

private:
    void OnCreate() override;
    void OnFirstRun() override { OnUpdateSoldierModel(); }
    void OnFrame() override;

    void OnUpdateSoldierModel();
    /// Advances a run that is going; still true in the frame that ends it.
    bool IsMakingSoldier();
    void ShowCampColor(float fill);
    void CreateSoldier();

    bool m_isMaking = false;
    float m_makeSoldierTimer = 0;
    int m_stoneCount = 0;  // paid in and not yet spent
    Ref<ModelManager> m_modelManager;
    std::vector<Ref<CampColor>> m_campColor;
    Ref<ParticleSystem> m_birthPs;
    Ref<AudioSource> m_audioSource;
};

}  // namespace dralm
