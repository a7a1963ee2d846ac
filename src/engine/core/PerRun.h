// Static state that belongs to one run of the engine.
#pragma once

namespace dralm {

namespace detail {
void AtEndOfRun(void (*reset)(void*), void* target);
/// Resets everything that was used, newest first. The engine calls it after its scenes are gone.
void EndRun();
}  // namespace detail

/// A static variable that is made at its first use and dropped when the engine shuts down, so that
/// one process can run the game several times over. All mutable static state is held in these.
///
///     PerRun<std::vector<Timer>> g_timers;
///     g_timers->push_back(timer);
template <class T> class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!m_value) {
            m_value = new T();
            detail::AtEndOfRun(&Reset, this);
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

    /// The value when it has been made, else null.
    T* Peek() const { return m_value; }

private:
    static void Reset(void* target) {
        auto& self = *static_cast<PerRun*>(target);
        T* value = self.m_value;
        self.m_value = nullptr;
        delete value;
    }

    T* m_value = nullptr;
};

}  // namespace dralm
