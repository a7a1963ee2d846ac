// The game's one entry to the publisher's services.
#pragma once

#include <string>

#include "services/BrenvikEvent.h"

namespace dralm::BrenvikInterface {

/// Writes the report to the log; nothing is sent anywhere.
void BrenvikEvent(const std::string& sort, const std::string& type, const std::string& position);

}  // namespace dralm::BrenvikInterface
