// What the player does. The window or a tool posts events at any time; at the start of a frame they
// become that frame's state. Positions are pixels of the Screen, with y growing upwards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace dralm {

DRALM_ENUM(TouchPhase, Began, Moved, Stationary, Ended);

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

DRALM_ENUM(Key, Back, Enter, Backspace, Delete, Left, Right, Home, End);

/// A piece of typed text, or else a key.
struct Keystroke {
    std::string text;
    Key key = Key::Back;
};

namespace Input {

// The pointer is the mouse's primary button or the first finger. A press and its release in one
// frame both count; a further press then waits for the next frame.
Vec2 PointerPosition();
/// Where the last press began.
Vec2 PressPosition();
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// The release of this frame came from a pause and not from the player.
bool PointerCancelled();

/// The fingers on the screen, those lifted in this frame included. The mouse is none.
const std::vector<Touch>& Touches();
/// Notches of this frame; positive is away from the player.
float Wheel();

/// Not while a field is being edited: there the key only ends the editing.
bool BackPressed();
const std::vector<Keystroke>& Keystrokes();
/// What an input method is putting together and has not yet typed.
const std::string& Composition();

/// Set by the field that is being edited, so that the window offers keyboard and input method.
struct TextRequest {
    bool wanted = false;
    Vec2 caret;
};
TextRequest& TextEntry();

void PostPointerDown(Vec2 position);
void PostPointerMove(Vec2 position);
void PostPointerUp(Vec2 position);
/// The first finger on the screen also is the pointer.
void PostTouch(int finger, TouchPhase phase, Vec2 position);
void PostWheel(float notches);
void PostKey(Key key);
void PostText(std::string text);
void PostComposition(std::string text);

}  // namespace Input
}  // namespace dralm
