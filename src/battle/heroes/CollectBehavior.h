/*
 * Declares the reach and speed of collecting, and the flag shared by its frame check, animation
 * routine and impact callback.
 */
#pragma once

#include "battle/heroes/BasicBehaviour.h"
#include "engine/scene/Layers.h"

namespace dralm {

/// Picks up the stones that lie within the hero's reach.
class CollectBehavior : public BasicBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnUpdated() override;
    void Cancel() override;
    void SetCollectSpeed(float speed);
    bool IsCollecting() const { return m_isCollecting; }

private:
    void OnFirstRun() override;

    std::vector<Ref<Stone>> SearchResource() const;
    Routine PlayCollectAnim();
    void OnCollectAnimDone();
    Routine OnCollectResource_Coroutine();
    void CollectResource();

    // Without a centre the search finds nothing, and collecting does not start.
    Ref<Transform> m_checkCenter;
    float m_checkRadius = 0;
    LayerMask m_checkLayer;
    float m_collectSpeed = 1;
    // Cleared by the impact or by Cancel.
    bool m_isCollecting = false;
};

}  // namespace dralm
