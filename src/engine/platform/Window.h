#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"

namespace dralm {

class Engine;

struct WindowOptions {
    std::string title;
    /// A shown window shrinks to fit the desktop; a hidden one has exactly these pixels.
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    /// A hidden window needs no display, and draws only when asked to.
    bool hidden = false;
};

/// The game's window and its graphics context. Make it after the engine; there is one at a time.
class Window {
public:
    /// Throws with a one-line reason when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// The main loop: runs frames in real time, with input and pauses, until the app quits.
    void Run(Engine& engine);

    /// Draws the world as it stands and waits until that is done.
    void Draw();
    /// Draws, and gives the picture without the side bars.
    Bitmap Screenshot();

private:
    class Backend;

    std::unique_ptr<Backend> m_backend;
};

}  // namespace dralm
