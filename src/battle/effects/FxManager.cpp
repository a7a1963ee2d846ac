/*
 * Lends out effect copies from pools keyed by object name, and takes them back once they are done.
 */
#include "battle/effects/FxManager.h"

#include "engine/render/ParticleSystem.h"

namespace dralm {

DRALM_COMPONENT(FxManager);

Ref<ParticleSystem> FxPool::GetFxEffect(Ref<ParticleSystem> original) {
    if (m_pools.empty()) {
        return Instantiate(original);
    }
    const Ref<ParticleSystem> effect = m_pools.front();
    m_pools.pop_front();
    // Recycle switched the copy off, so it must be switched on again before reuse.
    effect->Object().SetActive(true);
    return effect;
}

void FxPool::Recycle(Ref<ParticleSystem> effect) {
    effect->Object().SetActive(false);
    m_pools.push_back(effect);
}

Ref<ParticleSystem> FxManager::CreateFxEffect(Ref<ParticleSystem> original) {
    const Ref<ParticleSystem> effect = m_poolDict[original->Object().Name()].GetFxEffect(original);
    effect->Object().SetParent(&Object());
    return effect;
}

void FxManager::RecycleFxEffect(Ref<ParticleSystem> effect) {
    // The pool is found by the copy's own name, so renaming a borrowed copy would cut it off from
    // its pool.
    const auto pool = effect ? m_poolDict.find(effect->Object().Name()) : m_poolDict.end();
    if (pool != m_poolDict.end()) {
        pool->second.Recycle(effect);
    }
}

}  // namespace dralm
