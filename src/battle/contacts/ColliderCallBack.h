/*
 * Relays collision callbacks straight to matching events, so that other code can subscribe without
 * being a ContactListener itself.
 */
#pragma once

#include "engine/physics/ContactListener.h"

namespace dralm {

/// Passes the collisions of its object on as events.
class ColliderCallBack final : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& hit) override { m_onCollisionEnter.Raise(hit); }
    void OnCollisionExit(const Collision& hit) override { m_onCollisionExit.Raise(hit); }
    void OnCollisionStay(const Collision& hit) override { m_onCollisionStay.Raise(hit); }

    // Handlers receive a reference, so one that needs the details later must copy them.
    Event<const Collision&> m_onCollisionEnter;
    Event<const Collision&> m_onCollisionExit;
    Event<const Collision&> m_onCollisionStay;
};

}  // namespace dralm
