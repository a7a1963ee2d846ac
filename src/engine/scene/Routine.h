// Step routines: work that spans frames, written as coroutines and owned by a component.
//
//     Routine Door::OpenLater(float seconds) {   // arguments by value
//         co_await WaitSeconds(seconds);
//         auto swing = Swing();                  // another routine is named first, then awaited
//         co_await swing;
//         while (!IsClear()) {
//             co_await NextFrame();
//         }
//     }
//     StartRoutine(OpenLater(2));
//
// g++ 12 miscompiles temporaries with destructors inside a co_await expression, and co_await inside
// a condition. Awaiting a temporary routine therefore does not compile; keep co_await a statement
// of its own. A lambda must not be a coroutine if it captures: its captures die before it ends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace dralm {

class Component;
struct RoutineRun;

struct Wait {
    enum class Kind : std::uint8_t { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}
/// In game time, which stands still at time scale 0.
inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

/// A routine that has been started. It can be stopped, asked and awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// A routine that has not begun. Start it on a component, or await it in another routine, which
/// then also receives its exception.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool ready = false;
        promise_type* inner = nullptr;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Awaiter await_transform(Wait wait);
        Awaiter await_transform(Routine& inner);
        Awaiter await_transform(RoutineHandle& other);
        Awaiter await_transform(Routine&&) = delete;
        Awaiter await_transform(RoutineHandle&&) = delete;
    };

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) {
            m_frame.destroy();
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_frame); }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

}  // namespace dralm
