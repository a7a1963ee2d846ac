// Callbacks that know their receiver, and events made of them.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace dralm {

template <class Signature> class Callback;

/// Something to call later. It is skipped once its receiver is gone.
///
///     Callback<void(int)> method(this, &Camp::AddStone);        // equals any other made like it
///     Callback<void(int)> closure(this, [this](int) { ... });   // equals only its own copies
///
/// A closure that captures `this` must name it as its receiver, as above.
template <class Result, class... Args> class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A free function, or a closure that needs no object to stay alive.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
        Callback(Function function)
        : m_body(std::make_shared<FunctionBody<Function>>(std::move(function))) {}

    /// A method of the receiver, or a closure that lives only as long as the receiver.
    template <class Receiver, class Function>
    Callback(Receiver* receiver, Function function) : m_receiver(receiver) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_body = receiver ? MakeMethodBody(receiver, function) : nullptr;
        } else if (receiver) {
            m_body = std::make_shared<FunctionBody<Function>>(std::move(function));
        }
    }
    template <class Receiver, class Function>
    Callback(const Ref<Receiver>& receiver, Function function)
        : Callback(receiver.Get(), std::move(function)) {}

    /// False when empty, or when the receiver is gone.
    explicit operator bool() const { return m_body && (m_receiver || !m_receiver.WasSet()); }

    /// Does nothing and gives a zero result when false. Exceptions pass to the caller.
    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        const std::shared_ptr<Body> body = m_body;  // the call may overwrite this callback
        return body->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return m_body == other.m_body ||
               (m_body && other.m_body && m_receiver == other.m_receiver &&
                m_body->Equals(*other.m_body));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class Function> struct FunctionBody final : Body {
        explicit FunctionBody(Function given) : function(std::move(given)) {}
        Result Call(Args... args) override {
            return static_cast<Result>(function(std::forward<Args>(args)...));
        }
        bool Equals(const Body& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const FunctionBody*>(&other);
                return same && same->function == function;
            }
            return false;
        }
        Function function;
    };

    template <class Class, class Method> struct MethodBody final : Body {
        MethodBody(Class* givenObject, Method Class::*givenMethod)
            : object(givenObject), method(givenMethod) {}
        Result Call(Args... args) override {
            return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
        }
        bool Equals(const Body& other) const override {
            const auto* same = dynamic_cast<const MethodBody*>(&other);
            return same && same->method == method;
        }
        Class* object;
        Method Class::*method;
    };

    template <class Receiver, class Class, class Method>
    static std::shared_ptr<Body> MakeMethodBody(Receiver* receiver, Method Class::*method) {
        return std::make_shared<MethodBody<Class, Method>>(
            const_cast<std::remove_const_t<Receiver>*>(receiver), method);
    }

    Ref<const Tracked> m_receiver;
    std::shared_ptr<Body> m_body;
};

using Action = Callback<void()>;

/// A list of listeners, called in the order of adding on a copy of the list.
template <class... Args> class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(m_listeners, [](const Listener& other) { return !other; });
        m_listeners.push_back(std::move(listener));
    }
    template <class Receiver, class Function> void Add(Receiver receiver, Function function) {
        Add(Listener(receiver, std::move(function)));
    }

    /// Removes the first equal listener.
    void Remove(const Listener& listener) {
        const auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (found != m_listeners.end()) {
            m_listeners.erase(found);
        }
    }
    template <class Receiver, class Method> void Remove(Receiver receiver, Method method) {
        Remove(Listener(receiver, method));
    }

    void Clear() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty(); }

    /// A listener that throws is logged, and the others are still called.
    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(m_listeners)) {
            Guarded([&] { listener(args...); });
        }
    }

    /// For a raiser with a guard of its own: the first exception passes to it.
    void RaiseUnguarded(Args... args) const {
        for (const Listener& listener : std::vector(m_listeners)) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> m_listeners;
};

}  // namespace dralm
