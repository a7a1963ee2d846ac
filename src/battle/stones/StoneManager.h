#pragma once

#include <vector>

#include "battle/stones/PolygonArea.h"
#include "battle/stones/Stone.h"

namespace dralm {

struct StoneCreatePrecent {
    void Describe(Fields& fields);

    Ref<Stone> m_prefab;
    float m_precent = 0;  // cumulative: the chance is this bound minus the next lower one
};

/// Scatters stones over one area, in small waves and up to a ceiling.
class StoneManager : public Component {
public:
    void Describe(Fields& fields) override;

    void StartCreateResources() { m_startCreate = true; }
    /// Also ends a wave that is under way.
    void StopCreateResources();

    const std::vector<Ref<Stone>>& CreatedStones() const { return m_createdStone; }

private:
    void OnFirstRun() override;
    void OnFrame() override;

    bool CanCreate();
    bool IsFull() const { return std::ssize(m_createdStone) >= m_maxStoneCount; }
    void CreateResourceFields();
    Routine Wave(int count);
    Routine SpawnResourceField();
    bool TryToPlace(Ref<Stone> prefab);
    void OnStoneCollected(Ref<Stone> stone) { std::erase(m_createdStone, stone); }

    Ref<Transform> m_fieldRoot;
    Ref<PolygonArea> m_polygonArea;
    std::vector<StoneCreatePrecent> m_filedPrefabs;
    float m_interval = 0;
    int m_minCreateCount = 2;
    int m_maxCreateCount = 5;  // excluded
    int m_maxStoneCount = 10;
    bool m_startCreate = false;
    float m_timer = 0;
    bool m_isCD = false;
    std::vector<Ref<Stone>> m_createdStone;
};

/// Lets the stone managers below it work while the battle runs.
class StoneController : public Component {
private:
    void OnCreate() override { m_stoneMgrs = GetComponentsInChildren<StoneManager>(); }
    void OnFirstRun() override;

    void OnGameStart();
    void OnGameOver();

    std::vector<Ref<StoneManager>> m_stoneMgrs;
};

}  // namespace dralm
