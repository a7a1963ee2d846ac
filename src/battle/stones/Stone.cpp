/*
 * Finds the stones near a point and counts down the pick-ups of each. The pick-up that reaches
 * zero pays out the whole worth, tells the listener, hides the model and has the object destroyed
 * a second later.
 */
#include "battle/stones/Stone.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/DestroyAfter.h"

namespace dralm {

DRALM_COMPONENT(Stone);

void Stone::Describe(Fields& fields) {
    fields("m_radius", m_radius);
    fields("m_resourceCount", m_resourceCount);
    fields("m_collectTimes", m_collectTimes);
    fields("m_stoneMod", m_stoneMod);
    fields("m_appearPS", m_appearPS);
    fields("m_collectPS", m_collectPS);
}

std::vector<Ref<Stone>> Stone::FindAround(const Vec3& center, float radius, LayerMask layers) {
    std::vector<Ref<Stone>> stones;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, layers)) {
        const Ref<Stone> stone = collider->GetComponentInParents<Stone>();
        // One stone can have several colliders in the sphere, hence the search for duplicates.
        if (stone && !stone->IsUsedUp() && std::ranges::find(stones, stone) == stones.end()) {
            stones.push_back(stone);
        }
    }
    return stones;
}

void Stone::Init() {
    if (m_appearPS) {
        m_appearPS->Play();
    }
}

int Stone::OnCollected() {
    // A used-up stone still exists for a second, and must not pay twice.
    if (IsUsedUp()) {
        return 0;
    }
    if (m_collectPS) {
        m_collectPS->Play();
    }
    m_collectTimes -= 1;
    if (!IsUsedUp()) {
        return 0;
    }
    // Raised while the stone still exists, so the listener can drop its reference.
    m_onCollected(this);
    if (m_stoneMod) {
        m_stoneMod->SetActive(false);
    }
    DestroyAfter(&Object(), 1);  // once its particles have played
    return m_resourceCount;
}

}  // namespace dralm
