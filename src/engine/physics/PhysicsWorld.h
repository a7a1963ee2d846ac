#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

struct btDbvtNode;

namespace dralm {

/// What the physics world keeps for a running collider.
struct ColliderProxy final : MoveWatcher {
    struct Contact {
        Collision collision;
        bool isTrigger = false;
    };

    void OnMoved() override;

    Collider* collider = nullptr;
    Ref<RigidBody> body;
    std::size_t index = 0;  // in the world's list

    Shape shape;
    Bounds bounds;
    int layer = 0;
    btDbvtNode* leaf = nullptr;
    bool moved = false;  // since the four above were worked out

    std::size_t componentsSeen = 0;  // when `listened` was worked out
    bool listened = false;
    std::optional<Vec3> lastCenter;  // at the last step
    std::vector<Contact> contacts;
};

/// Finds the running colliders by place. It keeps a tree of boxes for each layer, so that a query
/// for walls costs nothing for the armies, and catches up with moves only when it is asked.
class PhysicsWorld final : public Tracked {
public:
    static PhysicsWorld& Current();

    PhysicsWorld();
    ~PhysicsWorld() override;

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);

    /// The colliders whose bounds meet these, in the order of their making.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, LayerMask layers, Triggers triggers);

private:
    friend ColliderProxy;
    struct Trees;

    void CatchUp();
    void Place(ColliderProxy& proxy);
    void ReportContacts();

    std::unique_ptr<Trees> m_trees;
    std::vector<std::unique_ptr<ColliderProxy>> m_proxies;
    std::vector<ColliderProxy*> m_moved;
};

}  // namespace dralm
