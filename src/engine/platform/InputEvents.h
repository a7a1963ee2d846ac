// Passes the desktop's mouse, fingers and keyboard on to Input.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace dralm::InputEvents {

void Post(const SDL_Event& event, SDL_Window& window);

/// Offers the keyboard and the input method while a field is being edited.
void FollowTextEntry(SDL_Window& window);

}  // namespace dralm::InputEvents
