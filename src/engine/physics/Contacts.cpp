/*
 * Turns the overlaps of one physics step into enter, stay and exit calls. HasListener picks the
 * proxies worth the work; Report searches around each, compares the result with the contacts kept
 * on the proxy and queues notices. Delivery starts only when the whole queue is ready, so a
 * listener's changes cannot alter the notices of this step.
 */
#include "engine/physics/Contacts.h"

#include <glm/common.hpp>

namespace dralm::Contacts {
namespace {

using Contact = ColliderProxy::Contact;

/// A body that rests against a wall stands this near to it at most.
constexpr float Skin = 0.02f;

enum class Stage { Enter, Stay, Exit };

// Holds copies instead of a pointer to the proxy, which may be destroyed while notices still wait.
struct Notice {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Contact contact;
    Stage stage;
};

// Null when the body sits on the collider's own object, so that its listeners are not told twice.
SceneObject* OtherListeningObject(const Collider& collider, Ref<RigidBody> body) {
    return body && &body->Object() != &collider.Object() ? &body->Object() : nullptr;
}

std::vector<Contact> Find(ColliderProxy& proxy) {
    const Shape& shape = proxy.shape;
    const Vec3 from = std::exchange(proxy.lastCenter, shape.center).value_or(shape.center);
    Bounds reach{proxy.bounds.min - Skin, proxy.bounds.max + Skin};
    std::optional<Shape> trail;
    // A trigger sphere of radius 0.5 that went from x = 0 to x = 3 leaves a trail from -0.5 to
    // 3.5, which meets a thin plate at 1.5 that neither end touches. The first search has no last
    // centre, hence no trail.
    if (proxy.collider->IsTrigger() && glm::distance(from, shape.center) > shape.InnerRadius()) {
        trail = Shape::Capsule(from, shape.center, shape.InnerRadius());
        reach = {glm::min(reach.min, from - trail->radius),
                 glm::max(reach.max, from + trail->radius)};
    }

    std::vector<Contact> contacts;
    for (const ColliderProxy* other :
         PhysicsWorld::Current().Near(reach, proxy.collider->Touches(), Triggers::Include)) {
        // Near has applied this collider's own mask; the other's mask must accept this layer too.
        if (other == &proxy || (proxy.body && proxy.body == other->body) ||
            !other->collider->Touches().Contains(proxy.layer)) {
            continue;
        }
        // One trigger is enough for a trigger contact, which carries no point or normal. Two solid
        // colliders count only if at least one has a body.
        if (proxy.collider->IsTrigger() || other->collider->IsTrigger()) {
            if (Touching(shape, other->shape) || (trail && Touching(*trail, other->shape))) {
                contacts.push_back({{other->collider}, true});
            }
        } else if (proxy.body || other->body) {
            if (const Gap gap = GapBetween(shape, other->shape); gap.distance <= Skin) {
                contacts.push_back({{other->collider, gap.point, gap.normal}, false});
            }
        }
    }
    return contacts;
}

// Point and normal are left out, so a contact that slides along a wall remains the same one.
bool Lists(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::any_of(contacts, [&](const Contact& listed) {
        return listed.collision.collider == contact.collision.collider &&
               listed.isTrigger == contact.isTrigger;
    });
}

void Tell(ContactListener& listener, const Notice& notice) {
    const Collision& collision = notice.contact.collision;
    const bool isTrigger = notice.contact.isTrigger;
    switch (notice.stage) {
    case Stage::Enter:
        return isTrigger ? listener.OnTriggerEnter(*collision.collider)
                         : listener.OnCollisionEnter(collision);
    case Stage::Stay:
        return isTrigger ? listener.OnTriggerStay(*collision.collider)
                         : listener.OnCollisionStay(collision);
    case Stage::Exit:
        return isTrigger ? listener.OnTriggerExit(*collision.collider)
                         : listener.OnCollisionExit(collision);
    }
}

void Deliver(const Notice& notice) {
    const Ref<Collider> other = notice.contact.collision.collider;
    const auto tell = [&](ContactListener& listener) {
        // Asked again before each listener, since the one before may have stopped either collider;
        // even an exit goes untold then.
        if (notice.collider->IsRunning() && other && other->IsRunning()) {
            Guarded([&] { Tell(listener, notice); });
        }
    };
    notice.collider->Object().ForEachComponent<ContactListener>(tell);
    if (const SceneObject* object = OtherListeningObject(*notice.collider, notice.body)) {
        object->ForEachComponent<ContactListener>(tell);
    }
}

}  // namespace

bool HasListener(ColliderProxy& proxy) {
    const SceneObject& own = proxy.collider->Object();
    const SceneObject* other = OtherListeningObject(*proxy.collider, proxy.body);
    const std::size_t count = own.Components().size() + (other ? other->Components().size() : 0);
    if (std::exchange(proxy.componentsSeen, count) != count) {
        proxy.listened = own.FindComponent<ContactListener>() ||
                         (other && other->FindComponent<ContactListener>());
    }
    return proxy.listened;
}

void Report(const std::vector<ColliderProxy*>& listened) {
    std::vector<Notice> notices;
    for (ColliderProxy* proxy : listened) {
        const std::vector<Contact> before = std::exchange(proxy->contacts, Find(*proxy));
        // With A and B before and B and C now, the notices are exit A, stay B, enter C. An exit
        // carries the old point and normal.
        for (const Contact& contact : before) {
            if (!Lists(proxy->contacts, contact)) {
                notices.push_back({proxy->collider, proxy->body, contact, Stage::Exit});
            }
        }
        for (const Contact& contact : proxy->contacts) {
            const Stage stage = Lists(before, contact) ? Stage::Stay : Stage::Enter;
            notices.push_back({proxy->collider, proxy->body, contact, stage});
        }
    }
    // Listeners hide and show colliders, so no proxy is touched from here on.
    for (const Notice& notice : notices) {
        Deliver(notice);
    }
}

}  // namespace dralm::Contacts
