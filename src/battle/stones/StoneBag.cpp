/*
 * Piles stones in layers, each a scene object with a fixed number of slots. Stones fly to the top
 * layer until it is full, then a spare layer is taken or a new one built above it. Removal works
 * from the top down and keeps emptied layers as spares. Every layer in use below the topmost is
 * full, and GetLevelObject and ReduceStone rely on that.
 */
#include "battle/stones/StoneBag.h"

#include <stdexcept>

#include "battle/stones/ParabolicMove.h"
#include "battle/stones/Stone.h"
#include "engine/core/Format.h"
#include "engine/render/TrailRenderer.h"

namespace dralm {

DRALM_COMPONENT(StoneBag);

void StoneInLevel::SetLevelData(int width, int length, float spacing) {
    m_width = width;
    m_length = length;
    m_spacing = spacing;
}

Ref<SceneObject> StoneInLevel::ReduceStone() {
    if (IsEmpty()) {
        return {};
    }
    const Ref<SceneObject> stone = m_stones.back();
    m_stones.pop_back();
    return stone;
}

Vec3 StoneInLevel::GetPosition(int index) const {
    const Vec3 slot(index / m_width, 0, index % m_length);
    return m_spacing * slot - m_spacing * Vec3(m_width, 0, m_length) * 0.5f;
}

void StoneBag::Describe(Fields& fields) {
    fields("m_width", m_width);
    fields("m_length", m_length);
    fields("m_spacing", m_spacing);
    fields("m_levelSpacing", m_levelSpacing);
    fields("m_stoneFlyTime", m_stoneFlyTime);
    fields("m_root", m_root);
    fields("m_collectStonePrefab", m_collectStonePrefab);
}

void StoneBag::Validate() {
    // GetPosition divides by the width and takes the remainder by the length, so neither may be 0.
    if (m_width < 1 || m_length < 1 || !m_collectStonePrefab) {
        throw std::runtime_error("a pile needs a stone template, and layers that hold a stone");
    }
}

void StoneBag::OnCreate() {
    if (!m_root) {
        const Ref<SceneObject> bag = Object().FindDescendant("bag");
        m_root = bag ? &bag->GetTransform() : nullptr;
    }
    // Runs backwards so that the first child ends up last in the list and is used first: three
    // children are stored as 3, 2, 1.
    for (int i = m_root ? m_root->Object().ChildCount() : 0; i > 0; --i) {
        m_emptyLevels.push_back(MakeLevel(m_root->Object().Child(i - 1), i));
    }
}

void StoneBag::AddStone(const Stone& stone) {
    for (int i = 0; i < stone.m_resourceCount; ++i) {
        SpawnStoneObj(stone.GetTransform().Position());
    }
}

void StoneBag::ReduceStone(int count) {
    // Stops quietly when the pile runs out: taking 5 from a pile of 3 removes 3.
    for (; count > 0 && !m_levels.empty(); --count) {
        Destroy(m_levels.back()->ReduceStone());
        if (m_levels.back()->IsEmpty()) {
            // Goes to the end of the spares, so the next layer to be opened is this same one and
            // no gap appears in the pile.
            m_emptyLevels.push_back(m_levels.back());
            m_levels.pop_back();
        }
    }
}

void StoneBag::SpawnStoneObj(const Vec3& fromPosition) {
    StoneInLevel& level = GetLevelObject();
    const Ref<SceneObject> stone =
        Instantiate(m_collectStonePrefab, fromPosition, Quat(), &level.Object());
    // Must come before the flight, whose target slot is the stone count less one.
    level.AddStone(stone);
    stone->GetTransform().SetLocalRotation({});
    stone->GetTransform().SetLocalScale(Vec3(1));

    const Ref<ParabolicMove> flight = stone->AddComponent<ParabolicMove>();
    flight->m_moveTime = m_stoneFlyTime;
    flight->m_onFlyDone = Action(stone, [stone] {
        if (const Ref<TrailRenderer> trail = stone->GetComponentInChildren<TrailRenderer>()) {
            trail->SetEnabled(false);
        }
    });
    flight->Play(level.GetPosition(level.StoneCount() - 1), true);
}

StoneInLevel& StoneBag::GetLevelObject() {
    if (!m_levels.empty() && !m_levels.back()->IsFull()) {
        return *m_levels.back();
    }
    if (m_emptyLevels.empty()) {
        SpawnLevelObject();
    } else {
        m_levels.push_back(m_emptyLevels.back());
        m_emptyLevels.pop_back();
    }
    return *m_levels.back();
}

void StoneBag::SpawnLevelObject() {
    // Reached only when the layers in use are full and no spare is left. With a spacing of 0.6 the
    // first layer lies at 0.6 and the next at 1.2.
    const Vec3 below = m_levels.empty() ? Vec3() : m_levels.back()->GetTransform().LocalPosition();
    const Ref<SceneObject> object = SceneObject::Create("", &m_root->Object());
    object->GetTransform().SetLocalPosition(below + Axis::Up * m_levelSpacing);
    m_levels.push_back(MakeLevel(*object, static_cast<int>(m_levels.size()) + 1));
}

Ref<StoneInLevel> StoneBag::MakeLevel(SceneObject& object, int number) const {
    object.SetName(Format("Stone Level {0}", number));
    object.GetTransform().SetLocalRotation({});
    const Ref<StoneInLevel> level = object.AddComponent<StoneInLevel>();
    level->SetLevelData(m_width, m_length, m_spacing);
    return level;
}

}  // namespace dralm
