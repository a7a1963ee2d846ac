// Handles that notice when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace dralm {

class Tracked;

namespace detail {

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
};

extern Slot* g_slots;  // slot 0 is never handed out: it is what an empty Ref points at

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

}  // namespace detail

/// A name from the compiler as it is written in the code.
std::string Demangle(const std::string& symbol);
/// The name of a class as written in the code, without its namespace.
std::string TypeName(const std::type_info& type);

/// Base of everything that a Ref or a Callback can point at. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  // a copy is another object
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Rises with the order of construction: the tie-break wherever an order must be repeatable.
    std::uint64_t Id() const { return m_id; }

private:
    template <class T> friend class Ref;

    std::uint32_t m_slot = 0;
    std::uint64_t m_id = 0;
};

/// A non-owning handle: false once the target is destroyed, and throwing when dereferenced then.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            m_slot = static_cast<const Tracked*>(target)->m_slot;
            m_generation = detail::g_slots[m_slot].generation;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_slot(other.m_slot), m_generation(other.m_generation) {}

    /// The target, or null. Good until the end of the frame; never store it.
    T* Get() const { return static_cast<T*>(Target()); }
    explicit operator bool() const { return Target() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) {
            detail::ThrowDeadRef(typeid(T*));
        }
        return target;
    }

    /// The same target as another class; empty when it is not one.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Target()); }

    /// True when the handle was given a target, alive or not.
    bool WasSet() const { return m_slot != 0; }

    /// All handles without a living target are equal.
    template <class U> bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Tracked* other) const { return Target() == other; }

private:
    template <class U> friend class Ref;

    Tracked* Target() const {
        const detail::Slot& slot = detail::g_slots[m_slot];
        return slot.generation == m_generation ? slot.target : nullptr;
    }

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace dralm
