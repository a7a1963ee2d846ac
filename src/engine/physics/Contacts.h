// Works out the contacts of a physics step, only for the colliders that something listens to.
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace dralm::Contacts {

bool HasListener(ColliderProxy& proxy);

/// Compares their contacts with those of the last step, and then tells the listeners.
void Report(const std::vector<ColliderProxy*>& listened);

}  // namespace dralm::Contacts
