#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <thread>

#include "engine/platform/InputEvents.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/scene/Engine.h"

#ifdef DRALM_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace dralm {
namespace {

/// The most of the desktop's height that a new window takes.
constexpr double DesktopShare = 0.9;
/// How soon a paused game notices a signal, in milliseconds.
constexpr int PausedWait = 250;

/// Unlike the steady clock, this one goes on while the computer is suspended.
double RealSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Graphics drivers keep memory until the process ends, so a process that has loaded one has its
/// only leak check just before that.
void FinishLeakChecks() {
#ifdef DRALM_ADDRESS_SANITIZER
    __lsan_do_leak_check();
#endif
}

class VideoSystem {
public:
    explicit VideoSystem(bool hidden) {
        FinishLeakChecks();
        // Pictures on their way to the driver are large and short-lived. With a fixed threshold
        // their memory goes back to the system instead of leaving holes in the heap.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // SDL turns SIGTERM and SIGINT into its quit event, which only the main loop would read.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without a driver, GLX ends the process where EGL reports a failure.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // Left to itself, SDL would fall back on a window that nobody can see.
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : drivers,
                                hidden ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail("there is no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    double scale = 1;
    SDL_Rect desktop{};
    if (!options.hidden && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // On a very tall desktop the pixels are small, and the window grows with them.
        const double room = desktop.h * DesktopShare / options.height;
        scale = room < 1.5 ? std::min(room, 1.0) : room * DesktopShare;
    }
    const Uint32 flags =
        options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         RoundToInt(options.width * scale), RoundToInt(options.height * scale),
                         flags | SDL_WINDOW_OPENGL);
    if (!window) {
        Fail("a window with OpenGL ES 3 cannot be opened");
    }
    return window;
}

SDL_GLContext MakeContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Fail("the graphics driver does not offer OpenGL ES 3");
    }
    return context;
}

}  // namespace

class Window::Backend {
public:
    explicit Backend(const WindowOptions& options)
        : m_video(options.hidden), m_window(OpenWindow(options), &SDL_DestroyWindow),
          m_context(MakeContext(m_window.get()), &SDL_GL_DeleteContext) {
        if (options.hidden) {
            Screen::SetWindowSize(options.width, options.height);
            return;
        }
        SDL_SetWindowMinimumSize(m_window.get(), 180, 320);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        MeasureScreen();
        Engine::At(Phase::Draw).Add(&m_drawer, [this] { Show(); });
    }

    FrameDrawer& Drawer() { return m_drawer; }

    void Run(Engine& engine) {
        double lastFrame = RealSeconds();
        while (!App::QuitRequested()) {
            HandleEvents(engine.IsPaused());
            const double now = RealSeconds();
            if (!m_focused || m_minimised) {
                engine.Pause();
            } else if (engine.IsPaused()) {
                engine.Resume(now - std::exchange(lastFrame, now));
            } else {
                MeasureScreen();
                engine.RunFrame(now - std::exchange(lastFrame, now));
                FollowRequests();
                WaitForNextFrame(now);
            }
        }
        engine.Quit();
    }

private:
    void MeasureScreen() {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
        Screen::SetWindowSize(width, height);
    }

    void Show() {
        m_drawer.DrawFrame();
        m_drawer.Present();
        SDL_GL_SwapWindow(m_window.get());
    }

    void HandleEvents(bool paused) {
        SDL_Event event;
        bool any = paused ? SDL_WaitEventTimeout(&event, PausedWait) : SDL_PollEvent(&event);
        bool exposed = false;
        for (; any; any = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                App::Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window.event);
                exposed = exposed || event.window.event == SDL_WINDOWEVENT_EXPOSED;
            } else if (m_focused) {
                InputEvents::Post(event, *m_window);
            }
        }
        if (paused && exposed && !m_minimised) {
            MeasureScreen();
            Engine::At(Phase::Layout).Raise();
            Show();
        }
    }

    void HandleWindowEvent(int kind) {
        if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_focused = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
        }
        m_minimised = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    }

    void FollowRequests() {
        InputEvents::FollowTextEntry(*m_window);
        if (App::KeepsScreenAwake()) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    /// Stops a little short, so that a display that paces the frames itself is never missed.
    static void WaitForNextFrame(double frameStart) {
        if (App::TargetFrameRate() > 0) {
            const double end = frameStart + 1.0 / App::TargetFrameRate() - 0.0003;
            std::this_thread::sleep_for(std::chrono::duration<double>(end - RealSeconds()));
        }
    }

    VideoSystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> m_context;
    bool m_focused = true;
    bool m_minimised = false;
    FrameDrawer m_drawer;  // after the context, which it needs all its life
};

Window::Window(const WindowOptions& options) : m_backend(std::make_unique<Backend>(options)) {}

Window::~Window() = default;

void Window::Run(Engine& engine) {
    m_backend->Run(engine);
}

void Window::Draw() {
    m_backend->Drawer().DrawFrame();
    m_backend->Drawer().WaitUntilDone();
}

Bitmap Window::Screenshot() {
    Draw();
    return m_backend->Drawer().ReadPicture();
}

}  // namespace dralm
