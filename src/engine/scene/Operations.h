// Operations that are called by name: from buttons, animation events and the host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

/// Turns an argument as written into the call, or throws when it does not fit the operation.
using OperationBinder = Callback<Action(const DataNode&)>;

/// Collects the operations of one name among an object's components. In Component::Expose:
///
///     operations("OnAnim1Finish", this, &Fader::OnAnim1Finish);
///
/// The method takes nothing, or one value of any type that a field can have.
class Operations {
public:
    Operations(const SceneObject& object, std::string_view name);

    template <class Self, class Class, class Result, class... Argument>
    void operator()(std::string_view name, Self* self, Result (Class::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        if (name != m_name) {
            return;
        }
        m_binders.emplace_back([self, method]([[maybe_unused]] const DataNode& argument) {
            [[maybe_unused]] const FieldScope scope{&self->Object()};
            return Action(
                self, [self, method, ... values = ReadAs<std::decay_t<Argument>>(argument, scope)] {
                    (self->*method)(values...);
                });
        });
    }

    const std::vector<OperationBinder>& Binders() const { return m_binders; }
    /// Calls each inside the guard. False when there is none.
    bool Call(const std::string& argument) const;

private:
    std::string_view m_name;
    std::vector<OperationBinder> m_binders;
};

/// A call that content wires to a button or the like:
///
///     {call: GameRoot.SwitchToState, with: MainHome}    an operation of DRALM_OPERATION
///     {target: Dialog, call: Hide}                      one that a component of the target exposes
struct WiredCall {
    Ref<SceneObject> target;
    std::string call;
    DataNode with;

    void Describe(Fields& fields);
    /// Throws when there is no such operation or the argument does not fit. For
    /// Component::Validate.
    void Validate() const;
    void Invoke() const;

private:
    std::vector<Action> Bind() const;
};

namespace detail {

bool RegisterOperation(const std::string& name, OperationBinder binder);

template <class Result, class... Argument>
bool RegisterOperation(const std::string& name, Result (*function)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1);
    return RegisterOperation(
        name, OperationBinder([function]([[maybe_unused]] const DataNode& argument) {
            return Action([function, ... values = ReadAs<std::decay_t<Argument>>(argument)] {
                function(values...);
            });
        }));
}

}  // namespace detail
}  // namespace dralm

/// Offers the static function Scope::Function to content under the name "Scope.Function".
#define DRALM_OPERATION(Scope, Function)                                                           \
    [[maybe_unused]] static const bool g_registered##Scope##Function =                             \
        ::dralm::detail::RegisterOperation(#Scope "." #Function, &Scope::Function)
