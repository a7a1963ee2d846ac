/*
 * Turns the host's advert messages into events inside the program. Expose registers one operation
 * per AdverEvent, under a name derived from the enumerator; when the host calls it, Raise logs the
 * text and passes it to those who subscribed through On.
 */
#include "services/bridge/BrenvikAdverManager.h"

#include <cctype>
#include <utility>

#include "engine/scene/Operations.h"
#include "services/utilities/BrenvikSingleGlimtBehaviour.h"

namespace dralm {
namespace {

/// "onSetBannerListener_onClick" is raised by "setBannerListener_onClick".
std::string OperationOf(AdverEvent event) {
    // Cutting two characters removes "on". Only names that then begin with "Set" get a small first
    // letter, so onReceiveExtraData becomes ReceiveExtraData and keeps its capital.
    std::string name = EnumName(event).substr(2);
    if (name.starts_with("Set")) {
        name.front() = 's';
    }
    return name;
}

}  // namespace

DRALM_COMPONENT(BrenvikAdverManager);

Event<const std::string&>& BrenvikAdverManager::On(AdverEvent event) {
    static Ref<BrenvikAdverManager> receiver;
    FindOrCreateLasting(receiver, "BrenvikAdverManager", LogKind::Warning,
                        "The BrenvikAdverManager component should not be placed in a scene");
    return receiver->m_events.at(static_cast<std::size_t>(event));
}

void BrenvikAdverManager::Expose(Operations& operations) {
    // The event values become template arguments because each operation needs its own instance of
    // Receive.
    [&]<int... Events>(std::integer_sequence<int, Events...>) {
        (operations(OperationOf(AdverEvent{Events}), this,
                    &BrenvikAdverManager::Receive<AdverEvent{Events}>),
         ...);
    }
    (std::make_integer_sequence<int, EventCount>());
}

void BrenvikAdverManager::Raise(AdverEvent event, const std::string& msg) const {
    Log::Info("glimt BrenvikAdverManager " + OperationOf(event) + " msg:" + msg);
    m_events.at(static_cast<std::size_t>(event)).Raise(msg);
}

}  // namespace dralm
