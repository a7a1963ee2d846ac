/*
 * Collects input events as they are posted and turns them into one consistent state per frame.
 * Pointer and touch events queue in `posted`, and BeginFrame replays them in order; wheel, keys
 * and typed text gather in `next`, which becomes `now` at the same moment. Queries read that
 * state, so their per-frame answers hold until the next BeginFrame. Composition and the text
 * request bypass the frame and change at once.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/scene/Engine.h"

namespace dralm::Input {
namespace {

/// A change of the pointer, or of a finger.
struct Posted {
    // Empty for the mouse.
    std::optional<int> finger;
    TouchPhase phase = TouchPhase::Moved;
    Vec2 position;
};

/// What holds for one frame only.
struct Happenings {
    bool down = false;
    bool up = false;
    bool cancelled = false;
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
    bool backPressed = false;
};

// Constructed by the first query or post, which also subscribes it to the input phase and to
// pauses.
struct State : Tracked {
    State() {
        Engine::At(Phase::Input).Add(this, &State::BeginFrame);
        Engine::PauseChanged().Add(this, &State::OnPause);
    }

    void BeginFrame() {
        now = std::exchange(next, {});
        // A lifted finger stays listed for the frame of its release and is dropped here, before
        // new events are applied.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        // The queue is strictly first in, first out: an event that must wait also holds back those
        // behind it. For press, release, press in one frame, the second press stays queued until
        // the next.
        for (; !posted.empty() && !MustWait(posted.front()); posted.pop_front()) {
            if (posted.front().finger) {
                ApplyTouch(posted.front());
            } else {
                ApplyPointer(posted.front());
            }
        }
    }

    /// Nothing follows a release in its frame, so that the pointer is still where it was lifted.
    bool MustWait(const Posted& event) const {
        // Other fingers may still lift in that frame. A release made by a pause sets `up` as well,
        // so new presses wait one frame after it.
        return now.up && !(event.finger && event.phase == TouchPhase::Ended);
    }

    void ApplyPointer(const Posted& event) {
        position = event.position;
        // A press while already held only moves the pointer, and a release without a press sets no
        // `up`.
        if (event.phase == TouchPhase::Began && !held) {
            held = now.down = true;
            pressPosition = position;
        } else if (event.phase == TouchPhase::Ended && held) {
            held = false;
            now.up = true;
        }
    }

    void ApplyTouch(const Posted& event) {
        const auto touch = std::ranges::find_if(touches, [&](const Touch& other) {
            // Skips ended touches, so a finger that lifts and lands again within a frame gets a
            // new entry.
            return other.finger == *event.finger && other.phase != TouchPhase::Ended;
        });
        if (touch != touches.end()) {
            // Adds up all moves of the frame: from 10 to 13 to 18 gives 8.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            // A new touch stays Began for its first frame even if it moves; only a release
            // overrides that, so a tap within one frame shows as Ended.
            if (touch->phase != TouchPhase::Began || event.phase == TouchPhase::Ended) {
                touch->phase = event.phase;
            }
        } else if (event.phase == TouchPhase::Began) {
            // Only a finger that lands while no other is listed becomes the pointer. When it
            // lifts, the remaining fingers do not take over.
            pointerFinger = touches.empty() ? event.finger : pointerFinger;
            touches.push_back({*event.finger, TouchPhase::Began, event.position});
        }
        // An empty `pointerFinger` matches no finger.
        if (event.finger == pointerFinger) {
            ApplyPointer(event);
            if (event.phase == TouchPhase::Ended) {
                pointerFinger.reset();
            }
        }
    }

    /// The release may happen while the game is away, and then never arrives.
    void OnPause(bool paused) {
        if (paused) {
            posted.clear();
            touches.clear();
            pointerFinger.reset();
            if (std::exchange(held, false)) {
                // Goes into `next` because BeginFrame replaces `now`; the release is thus seen in
                // the first frame after the pause. `held` is already false.
                next.up = next.cancelled = true;
            }
        }
    }

    std::deque<Posted> posted;
    Happenings next;
    Happenings now;
    Vec2 position;
    Vec2 pressPosition;
    bool held = false;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    std::string composition;
    TextRequest textEntry;
};

PerRun<State> g_state;

}  // namespace

Vec2 PointerPosition() {
    return g_state->position;
}

Vec2 PressPosition() {
    return g_state->pressPosition;
}

bool PointerDown() {
    return g_state->now.down;
}

bool PointerHeld() {
    return g_state->held;
}

bool PointerUp() {
    return g_state->now.up;
}

bool PointerCancelled() {
    return g_state->now.cancelled;
}

// The list behind the reference changes with the next BeginFrame or a pause.
const std::vector<Touch>& Touches() {
    return g_state->touches;
}

float Wheel() {
    return g_state->now.wheel;
}

bool BackPressed() {
    return g_state->now.backPressed;
}

const std::vector<Keystroke>& Keystrokes() {
    return g_state->now.keystrokes;
}

const std::string& Composition() {
    return g_state->composition;
}

TextRequest& TextEntry() {
    return g_state->textEntry;
}

void PostPointerDown(Vec2 position) {
    g_state->posted.push_back({{}, TouchPhase::Began, position});
}

void PostPointerMove(Vec2 position) {
    g_state->posted.push_back({{}, TouchPhase::Moved, position});
}

void PostPointerUp(Vec2 position) {
    g_state->posted.push_back({{}, TouchPhase::Ended, position});
}

void PostTouch(int finger, TouchPhase phase, Vec2 position) {
    g_state->posted.push_back({finger, phase, position});
}

void PostWheel(float notches) {
    g_state->next.wheel += notches;
}

void PostKey(Key key) {
    // Empty text marks the keystroke as a key.
    g_state->next.keystrokes.push_back({"", key});
    // Whether a field is being edited is decided when the key is posted, not when the frame
    // begins.
    g_state->next.backPressed |= key == Key::Back && !TextEntry().wanted;
}

void PostText(std::string text) {
    // Typed text replaces what was being composed. Empty text only ends the composition and adds
    // no keystroke.
    g_state->composition.clear();
    if (!text.empty()) {
        g_state->next.keystrokes.push_back({std::move(text)});
    }
}

void PostComposition(std::string text) {
    g_state->composition = std::move(text);
}

}  // namespace dralm::Input
