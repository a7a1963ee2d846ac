/*
 * Keeps a proxy for each collider added and finds them through one Bullet tree per layer. A move
 * only queues the proxy; CatchUp refreshes its shape, bounds and leaf before a query or a contact
 * report reads them. Leaves are larger than the bounds they stand for, so Collector checks the
 * exact bounds again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <array>
#include <glm/vector_relational.hpp>

#include "engine/core/LibraryTime.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Engine.h"

namespace dralm {
namespace {

/// A leaf is this much larger than its collider, so that most moves leave the tree alone.
constexpr float LeafMargin = 0.5f;

PerRun<PhysicsWorld> g_world;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z},
                                {bounds.max.x, bounds.max.y, bounds.max.z});
}

struct Collector final : btDbvt::ICollide {
    Collector(const Bounds& givenBounds, Triggers givenTriggers)
        : bounds(givenBounds), triggers(givenTriggers) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        // A leaf may reach further than its collider: with bounds that end at x = 1 and a leaf at
        // 1.5, a query from 1.2 gets here and is dropped.
        if (glm::all(glm::lessThanEqual(proxy->bounds.min, bounds.max)) &&
            glm::all(glm::lessThanEqual(bounds.min, proxy->bounds.max)) &&
            (triggers == Triggers::Include || !proxy->collider->IsTrigger())) {
            found.push_back(proxy);
        }
    }

    Bounds bounds;
    Triggers triggers;
    std::vector<ColliderProxy*> found;
};

// Tree order depends on past insertions, and Remove shuffles the proxy list, so neither gives a
// repeatable order.
void SortByAge(std::vector<ColliderProxy*>& proxies) {
    std::ranges::sort(proxies, {}, [](ColliderProxy* proxy) { return proxy->collider->Id(); });
}

}  // namespace

struct PhysicsWorld::Trees {
    std::array<btDbvt, 32> byLayer;
    // Shared by the queries to spare allocations, so Process must not start another query.
    btNodeStack stack;
};

void ColliderProxy::OnMoved() {
    // The flag keeps a proxy in the queue once at most, however often it moves between two
    // queries.
    if (!std::exchange(moved, true)) {
        g_world->m_moved.push_back(this);
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return *g_world;
}

PhysicsWorld::PhysicsWorld() : m_trees(std::make_unique<Trees>()) {
    Engine::At(Phase::Simulation).Add(this, &PhysicsWorld::ReportContacts);
}

// Defined here because the unique_ptr needs the full Trees type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    // Held by pointer, so that its address stays good for the leaf and the watcher when the list
    // grows.
    ColliderProxy& proxy = *m_proxies.emplace_back(std::make_unique<ColliderProxy>());
    proxy.collider = &collider;
    proxy.body = collider.GetComponentInParents<RigidBody>();
    proxy.index = m_proxies.size() - 1;
    collider.GetTransform().AddWatcher(proxy);
    // Queues the first placement; until then the proxy has no leaf.
    proxy.OnMoved();
    return proxy;
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    proxy.collider->GetTransform().RemoveWatcher(proxy);
    // A queued pointer left behind would dangle at the next CatchUp.
    if (proxy.moved) {
        std::erase(m_moved, &proxy);
    }
    if (proxy.leaf) {
        m_trees->byLayer[proxy.layer].remove(proxy.leaf);
    }
    // The last proxy takes over the freed slot and its index: of five, removing number 1 moves
    // number 4 there.
    m_proxies.back()->index = proxy.index;
    std::swap(m_proxies[proxy.index], m_proxies.back());
    m_proxies.pop_back();
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& bounds, LayerMask layers,
                                               Triggers triggers) {
    CatchUp();
    Collector collector(bounds, triggers);
    {
        const LibraryTime::Scope timed;
        const btDbvtVolume volume = VolumeOf(bounds);
        // Clears the lowest set bit each round, so a mask of binary 1010 visits trees 1 and 3.
        for (std::uint32_t rest = layers.bits; rest != 0; rest &= rest - 1) {
            const btDbvt& tree = m_trees->byLayer[std::countr_zero(rest)];
            tree.collideTVNoStackAlloc(tree.m_root, volume, m_trees->stack, collector);
        }
    }
    SortByAge(collector.found);
    return std::move(collector.found);
}

void PhysicsWorld::CatchUp() {
    for (ColliderProxy* proxy : m_moved) {
        Place(*proxy);
    }
    m_moved.clear();
}

void PhysicsWorld::Place(ColliderProxy& proxy) {
    proxy.moved = false;
    proxy.shape = proxy.collider->WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    btDbvtVolume volume = VolumeOf(proxy.bounds);
    const int layer = proxy.collider->Object().Layer();
    // A leaf made for 0 to 1 spans -0.5 to 1.5: a move by 0.3 keeps it, one by 0.6 replaces it.
    if (proxy.leaf && layer == proxy.layer && proxy.leaf->volume.Contain(volume)) {
        return;
    }
    const LibraryTime::Scope timed;
    if (proxy.leaf) {
        // Uses the layer the leaf was inserted under, so this must come before proxy.layer
        // changes.
        m_trees->byLayer[proxy.layer].remove(proxy.leaf);
    }
    volume.Expand({LeafMargin, LeafMargin, LeafMargin});
    proxy.layer = layer;
    proxy.leaf = m_trees->byLayer[layer].insert(volume, &proxy);
}

void PhysicsWorld::ReportContacts() {
    // The contact search reads a proxy's own shape and bounds before it calls Near, so they must
    // be fresh by now.
    CatchUp();
    std::vector<ColliderProxy*> listened;
    for (const auto& proxy : m_proxies) {
        if (Contacts::HasListener(*proxy)) {
            listened.push_back(proxy.get());
        }
    }
    SortByAge(listened);
    Contacts::Report(listened);
}

}  // namespace dralm
