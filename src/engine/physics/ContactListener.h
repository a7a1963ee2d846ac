#pragma once

#include "engine/physics/Collider.h"

namespace dralm {

struct Collision {
    Ref<Collider> collider;  // the other one
    Vec3 point;
    Vec3 normal;  // from the other collider towards the listener's
};

/// A component that also derives from this hears, at each physics step, of the contacts of the
/// colliders on its object, and of those below it when the object has a RigidBody.
///
/// A trigger contact needs one of the two colliders to be a trigger; one that the listener's
/// trigger flew through between two steps counts too. A collision needs two solid colliders and a
/// RigidBody on either side. Stay comes from the second step on. Nothing is told of the end of a
/// contact in which a collider was hidden or destroyed.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace dralm
