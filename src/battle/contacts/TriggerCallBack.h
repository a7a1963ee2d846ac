#pragma once

#include "engine/physics/ContactListener.h"

namespace dralm {

/// Passes the trigger contacts of its object on as events.
class TriggerCallBack final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { m_onTriggerEnter.Raise(other); }
    void OnTriggerExit(Collider& other) override { m_onTriggerExit.Raise(other); }
    void OnTriggerStay(Collider& other) override { m_onTriggerStay.Raise(other); }

    Event<Collider&> m_onTriggerEnter;
    Event<Collider&> m_onTriggerExit;
    Event<Collider&> m_onTriggerStay;
};

}  // namespace dralm
