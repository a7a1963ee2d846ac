#pragma once

#include "engine/core/Enum.h"

namespace dralm {

/// The keys of a keyboard and a mouse. A printable key has its ASCII code, a letter the lower-case
/// one; digits and most punctuation go by that code alone.
// clang-format off
DRALM_ENUM(KeyCode,
           None = 0, Backspace = 8, Tab, Return = 13, Pause = 19, Escape = 27, Space = 32,
           Percent = 37,
           A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           LeftBrace, Pipe, RightBrace, Tilde, Delete,
           Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8,
           Keypad9, KeypadPoint, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus,
           KeypadEnter, KeypadEquals,
           Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown,
           F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
           NumLock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightControl, LeftControl,
           RightAlt, LeftAlt,
           MouseLeft = 323, MouseRight, MouseMiddle);
// clang-format on

}  // namespace dralm
