#include "Engine/Backend/SdlBackend.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "Engine/Backend/Letterbox.h"
#include "Engine/Backend/Scene/SceneDrawer.h"
#include "Engine/Backend/SdlKeys.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"

namespace engine {
namespace {

std::string SdlError(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

// Drivers that open no window anyone can see; picked by the system only when it has no display.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Whether a window event leaves the game unseen (minimised or hidden: paused) or seen again;
// nothing for the other window events.
std::optional<bool> PausedAfter(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return false;
        default: return std::nullopt;
    }
}

// The window's first size: the screen's, scaled down to fit the desktop when it is smaller.
glm::ivec2 InitialWindowSize(glm::ivec2 screen) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    const float fit = std::min({1.f, .9f * static_cast<float>(usable.w) / static_cast<float>(screen.x),
                                .9f * static_cast<float>(usable.h) / static_cast<float>(screen.y)});
    return glm::ivec2(glm::vec2(screen) * fit);
}

// Keeps every library loaded now, the GL drivers among them, loaded until the process ends. The
// drivers keep allocations until then anyway; unloaded, the leak checker could no longer tell that
// those are theirs.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options) : options_(options) {
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const bool driverChosen = options.offscreen || std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!driverChosen) throw NoDisplayError(SdlError("no video driver"));
        throw BackendError(SdlError("cannot start SDL's video"));
    }
    if (!driverChosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("the only video driver is one that shows nothing");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = options.offscreen ? options.screenSize : InitialWindowSize(options.screenSize);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) {
        const std::string reason = SdlError("cannot open the window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw BackendError(reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SdlError("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw BackendError(reason);
    }
    SDL_GL_SetSwapInterval(1);
    try {
        renderer_ = std::make_unique<gl::Renderer>(options.screenSize);
        drawer_ = [scene = std::make_shared<SceneDrawer>()](gl::Renderer& r) { scene->Draw(r); };
    } catch (...) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    KeepLoadedLibraries();
}

SdlBackend::~SdlBackend() {
    // GPU objects go while the context is still there.
    drawer_ = nullptr;
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlBackend::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool SdlBackend::PumpEvents() {
    bool open = true;
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const glm::ivec2 windowSize{windowW, windowH};
    const auto toScreen = [&](int x, int y) {
        return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, options_.screenSize, windowSize);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (const std::optional<bool> paused = PausedAfter(e.window); paused && *paused != paused_) {
                    paused_ = *paused;
                    Application::SetPaused(paused_);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                const Key key = KeyFromSdl(e.key.keysym.sym);
                if (key == Key::Unknown) break;
                if (e.type == SDL_KEYDOWN) Input::PressKey(key);
                else Input::ReleaseKey(key);
                break;
            }
            case SDL_MOUSEMOTION: Input::MovePointer(toScreen(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Left, right, middle are the engine's buttons 0, 1, 2; button 0 is a touch.
                const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                                 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                if (button < 0) break;
                Input::MovePointer(toScreen(e.button.x, e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) Input::PressButton(button);
                else Input::ReleaseButton(button);
                break;
            }
            default: break;
        }
    }
    return open;
}

void SdlBackend::Present() {
    renderer_->BeginFrame(Color::Black());
    if (drawer_) drawer_(*renderer_);
    renderer_->EndFrame();
    // Offscreen, nobody sees the window: the frame stays in the screen target for read-back.
    if (options_.offscreen) return;
    renderer_->BlitToWindow(DrawableSize());
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
