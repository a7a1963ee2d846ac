/*
 * Runs coroutines as stacks of frames. RoutineScheduler::Start runs a routine up to its first wait
 * and lists it if it is still going; the scheduler's Resume methods later pick the runs whose wait
 * is over. Each co_await goes through an await_transform, which notes in the RoutineRun what is
 * awaited or pushes an inner routine on the stack. Ended runs stay listed, skipped, until Sweep.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

namespace dralm {

/// One started routine, with the routines that it awaits stacked on top of it.
struct RoutineRun {
    // Owns the outermost frame. An awaited routine is owned by whoever named it, usually a local
    // of the frame below, so the stack only borrows its handles.
    Routine routine;
    std::vector<Routine::Frame> stack;
    Ref<Component> owner;
    // The owner's epoch at the start; once the owner's differs, the run counts as over, even
    // though the owner still exists.
    int ownerEpoch = 0;
    bool stopped = false;

    Wait::Kind wait = Wait::Kind::Frame;
    int waitingSinceFrame = 0;
    double deadline = 0;
    RoutineHandle awaited;
    bool awaitsOther = false;

    bool IsRunning() const {
        return !stopped && !stack.empty() && owner && owner->RoutineEpoch() == ownerEpoch;
    }

    // A loop rather than one coroutine resuming the next, which would overflow the stack in
    // builds without tail calls.
    void Resume() {
        // Cleared here because waiting for time does not clear it; a stale true would tie the next
        // wait to the old handle.
        awaitsOther = false;
        while (IsRunning()) {
            const Routine::Frame frame = stack.back();
            // Set before each resume, since await_transform writes to the run through it, and a
            // newly pushed frame has none yet.
            frame.promise().run = this;
            frame.resume();
            if (frame.done()) {
                stack.pop_back();
                // An exception of an inner routine is left alone here: the frame below is resumed
                // next and rethrows it in await_resume.
                if (stack.empty() && frame.promise().exception) {
                    Guarded([&] { std::rethrow_exception(frame.promise().exception); });
                }
            } else if (stack.back() == frame) {
                // The frame on top suspended itself, so it waits for something. Had it awaited a
                // routine, that one would now be on top and the loop would begin it at once.
                return;
            }
        }
    }

    bool IsDueInFrame() const {
        if (awaitsOther) {
            return !awaited.IsRunning();
        }
        // A wait lasts at least until the next frame: WaitSeconds(0) begun in frame 7 has met its
        // deadline already but goes on in frame 8.
        if (waitingSinceFrame == Time::FrameCount()) {
            return false;
        }
        return wait == Wait::Kind::Frame ||
               (wait == Wait::Kind::Seconds && Time::Now() >= deadline) ||
               (wait == Wait::Kind::RealSeconds && Time::Real() >= deadline);
    }
};

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) {
        run->stopped = true;
    }
}

void Routine::Awaiter::await_resume() const {
    if (inner && inner->exception) {
        std::rethrow_exception(inner->exception);
    }
}

Routine::Awaiter Routine::promise_type::await_transform(Wait wait) {
    run->wait = wait.kind;
    run->waitingSinceFrame = Time::FrameCount();
    // At game time 10, WaitSeconds(2) gives 12, and the first later frame at or past 12 resumes
    // it. Kinds without a duration do not read the deadline.
    run->deadline = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::Real()) + wait.seconds;
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine& inner) {
    // An empty or finished routine is passed without suspending, and an exception it ended with is
    // not thrown again.
    if (!inner.m_frame || inner.m_frame.done()) {
        return {true, nullptr};
    }
    run->stack.push_back(inner.m_frame);
    return {false, &inner.m_frame.promise()};
}

Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle& other) {
    // Keeps the physics and end-of-frame passes, which look at the kind alone, from resuming a run
    // that awaits another.
    run->wait = Wait::Kind::Frame;
    run->awaited = other;
    run->awaitsOther = other.IsRunning();
    return {!run->awaitsOther, nullptr};
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) {
        return {};
    }
    const auto run = std::make_shared<RoutineRun>();
    run->stack.push_back(routine.m_frame);
    run->routine = std::move(routine);
    run->owner = &owner;
    run->ownerEpoch = owner.RoutineEpoch();
    // The first stretch runs inside Start, before the caller has the handle. A run that ends there
    // is not listed, and its handle reports that it is not running.
    run->Resume();
    if (run->IsRunning()) {
        m_runs.push_back(run);
    }
    return RoutineHandle(run);
}

template <class IsDue> void RoutineScheduler::ResumeWhere(IsDue isDue) {
    // Resumed code may start routines, which append to the list: an index survives its
    // reallocation, and the fixed count leaves the newcomers for a later pass.
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        RoutineRun& run = *m_runs[i];
        if (run.IsRunning() && isDue(run)) {
            run.Resume();
        }
    }
}

void RoutineScheduler::ResumeFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.IsDueInFrame(); });
}

void RoutineScheduler::ResumePhysicsStep() {
    ResumeWhere([](const RoutineRun& run) { return run.wait == Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineRun& run) { return run.wait == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    // Freed only after the list is whole again: the destructors of a routine's locals run then.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    std::erase_if(m_runs, [&](const auto& run) {
        const bool over = !run->IsRunning();
        if (over) {
            ended.push_back(run);
        }
        return over;
    });
}

}  // namespace dralm
