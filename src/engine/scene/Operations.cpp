/*
 * Finds operations by name in two places: among the components of a target, which offer theirs
 * through Expose, and in a table of static functions filled by RegisterOperation. WiredCall::Bind
 * picks the place and turns binders into actions ready to run.
 */
#include "engine/scene/Operations.h"

#include <map>

namespace dralm {
namespace {

std::map<std::string, OperationBinder>& StaticOperations() {
    // Created on first use, because registrations run while other static objects are still being
    // initialised, in no fixed order between source files.
    static std::map<std::string, OperationBinder> operations;
    return operations;
}

}  // namespace

bool detail::RegisterOperation(const std::string& name, OperationBinder binder) {
    // A name that is already taken keeps its first binder, and the result is false.
    return StaticOperations().emplace(name, std::move(binder)).second;
}

Operations::Operations(const SceneObject& object, std::string_view name) : m_name(name) {
    for (const auto& component : object.Components()) {
        component->Expose(*this);
    }
}

bool Operations::Call(const std::string& argument) const {
    for (const OperationBinder& binder : m_binders) {
        Guarded([&] { binder(DataNode::FromText(argument))(); });
    }
    return !m_binders.empty();
}

void WiredCall::Describe(Fields& fields) {
    fields("target", target);
    fields("call", call);
    fields("with", with);
}

void WiredCall::Validate() const {
    // Binding looks up the name and converts the argument without running anything; the actions
    // are dropped.
    Bind();
}

void WiredCall::Invoke() const {
    // A target that was set but is gone makes the call do nothing, instead of falling through to
    // the static operations.
    if (target.WasSet() && !target) {
        return;
    }
    Guarded([this] {
        for (const Action& action : Bind()) {
            action();
        }
    });
}

// Every argument is converted before Invoke runs the first action, so one that does not fit stops
// them all.
std::vector<Action> WiredCall::Bind() const {
    std::vector<Action> actions;
    if (target) {
        const Operations operations(*target, call);
        for (const OperationBinder& binder : operations.Binders()) {
            actions.push_back(binder(with));
        }
    } else if (StaticOperations().contains(call)) {
        actions.push_back(StaticOperations().at(call)(with));
    }
    if (actions.empty()) {
        throw std::invalid_argument("there is no operation \"" + call + "\"" +
                                    (target ? " on " + target->Name() : ""));
    }
    return actions;
}

}  // namespace dralm
