#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace dralm {

class Stone;

/// One layer of a hero's pile.
class StoneInLevel : public Component {
public:
    void SetLevelData(int width, int length, float spacing);

    void AddStone(Ref<SceneObject> stone) { m_stones.push_back(stone); }
    /// Takes out the stone that was added last.
    Ref<SceneObject> ReduceStone();
    int StoneCount() const { return static_cast<int>(m_stones.size()); }
    bool IsEmpty() const { return m_stones.empty(); }
    bool IsFull() const { return StoneCount() == m_width * m_length; }
    /// The local position of a slot.
    Vec3 GetPosition(int index) const;

private:
    int m_width = 1;
    int m_length = 1;
    float m_spacing = 1.5f;
    std::vector<Ref<SceneObject>> m_stones;
};

/// The pile of stones on a hero's back.
class StoneBag : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void AddStone(const Stone& stone);
    void ReduceStone(int count);
    /// Throws one stone from that point onto the pile.
    void SpawnStoneObj(const Vec3& fromPosition);

    Ref<Transform> m_root;

private:
    void OnCreate() override;

    StoneInLevel& GetLevelObject();
    void SpawnLevelObject();
    Ref<StoneInLevel> MakeLevel(SceneObject& object, int number) const;

    int m_width = 2;
    int m_length = 2;
    float m_spacing = 1.5f;
    float m_levelSpacing = 0.6f;
    float m_stoneFlyTime = 0.75f;
    Ref<SceneObject> m_collectStonePrefab;
    std::vector<Ref<StoneInLevel>> m_levels;       // in use, from the bottom up
    std::vector<Ref<StoneInLevel>> m_emptyLevels;  // the last one is used next
};

}  // namespace dralm
