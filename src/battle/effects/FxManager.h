#pragma once

#include <deque>
#include <map>
#include <string>

#include "frame/root/Singleton.h"

namespace dralm {

class ParticleSystem;

/// The idle copies of one effect.
class FxPool {
public:
    /// The oldest idle copy, or else a new one.
    Ref<ParticleSystem> GetFxEffect(Ref<ParticleSystem> original);
    void Recycle(Ref<ParticleSystem> effect);

private:
    std::deque<Ref<ParticleSystem>> m_pools;
};

/// Reuses short-lived effects. Effects of the same name share a pool.
class FxManager final : public GlimtSingleton<FxManager> {
public:
    /// A copy below the manager's object, for the caller to place and play.
    Ref<ParticleSystem> CreateFxEffect(Ref<ParticleSystem> original);
    /// An effect that has no pool, or is gone, is left alone.
    void RecycleFxEffect(Ref<ParticleSystem> effect);

private:
    std::map<std::string, FxPool> m_poolDict;
};

}  // namespace dralm
