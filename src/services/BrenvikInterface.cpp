#include "services/BrenvikInterface.h"

#include "frame/log/Debugger.h"

namespace dralm::BrenvikInterface {

void BrenvikEvent(const std::string& sort, const std::string& type, const std::string& position) {
    Debugger::Log("<color=red>[pruv] BrenvikEvent {0}:{1}:{2}</color>", sort, type, position);
}

}  // namespace dralm::BrenvikInterface
