/*
 * Turns SDL events into Input calls, converting positions from window units, counted down from the
 * top, into screen pixels counted up from the bottom and from the side bar's inner edge. Text
 * entry runs the other way: FollowTextEntry reads what Input asks for and tells SDL where the
 * caret is.
 */
#include "engine/platform/InputEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace dralm::InputEvents {
namespace {

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};

/// In the desktop's units, which on a dense display are larger than pixels.
Vec2 SizeOf(SDL_Window& window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // The height is at least 1 because ToScreen divides by it.
    return {width, std::max(height, 1)};
}

// The height ratio serves both axes, and the side bar comes off after scaling. With a window 800
// units high, a screen of 1600 pixels and a side bar of 50, the point (100, 200) becomes pixel
// (200, 400) and then (150, 1200).
Vec2 ToScreen(const Vec2& point, SDL_Window& window) {
    const Vec2 pixel = point * (Screen::Size().y / SizeOf(window).y);
    return {pixel.x - static_cast<float>(Screen::SideBar()), Screen::Size().y - pixel.y};
}

// SDL gives finger positions as shares of the window from 0 to 1, so they are first multiplied up
// to window units.
void PostFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase, SDL_Window& window) {
    Input::PostTouch(static_cast<int>(finger.fingerId), phase,
                     ToScreen(Vec2(finger.x, finger.y) * SizeOf(window), window));
}

void PostKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : Keys) {
        // Holding Back counts once, while the other keys repeat as long as they are held.
        if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) {
            Input::PostKey(key);
        }
    }
}

}  // namespace

void Post(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto post = event.button.state ? &Input::PostPointerDown : &Input::PostPointerUp;
            post(ToScreen({event.button.x, event.button.y}, window));
        }
        break;
    case SDL_MOUSEMOTION:
        Input::PostPointerMove(ToScreen({event.motion.x, event.motion.y}, window));
        break;
    case SDL_MOUSEWHEEL:
        Input::PostWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        PostFinger(event.tfinger, TouchPhase::Began, window);
        break;
    case SDL_FINGERMOTION:
        PostFinger(event.tfinger, TouchPhase::Moved, window);
        break;
    case SDL_FINGERUP:
        PostFinger(event.tfinger, TouchPhase::Ended, window);
        break;
    case SDL_KEYDOWN:
        PostKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::PostText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::PostComposition(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        Input::PostComposition(event.editExt.text);
        // SDL allocates this text and leaves it to the receiver to free, so an event must be
        // posted only once.
        SDL_free(event.editExt.text);
        break;
    }
}

void FollowTextEntry(SDL_Window& window) {
    const Input::TextRequest& request = Input::TextEntry();
    if (request.wanted) {
        // This undoes ToScreen: the side bar is added and y flipped before scaling, so (150, 1200)
        // in the example there leads back to (100, 200).
        const Vec2 pixel(request.caret.x + static_cast<float>(Screen::SideBar()),
                         Screen::Size().y - request.caret.y);
        const Vec2 point = pixel * (SizeOf(window).y / Screen::Size().y);
        const SDL_Rect caret{RoundToInt(point.x), RoundToInt(point.y), 1, 1};
        SDL_SetTextInputRect(&caret);
    }
    // SDL is told only when the wish and its present state differ, so this can run every frame.
    if (request.wanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!request.wanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

}  // namespace dralm::InputEvents
