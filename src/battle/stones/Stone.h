#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace dralm {

class ParticleSystem;

/// A stone that lies on the field.
class Stone : public Component {
public:
    void Describe(Fields& fields) override;

    /// The stones in a sphere that are not used up, each once, in the order of their colliders.
    static std::vector<Ref<Stone>> FindAround(const Vec3& center, float radius, LayerMask layers);

    bool IsUsedUp() const { return m_collectTimes <= 0; }
    /// One pick-up. Gives the stone's worth when this uses it up, else 0.
    int OnCollected();

    float m_radius = 0;
    int m_resourceCount = 1;
    float m_collectTimes = 1;
    Callback<void(Ref<Stone>)> m_onCollected;

private:
    void OnFirstRun() override { Init(); }

    void Init();

    Ref<SceneObject> m_stoneMod;
    Ref<ParticleSystem> m_appearPS;
    Ref<ParticleSystem> m_collectPS;
};

}  // namespace dralm
