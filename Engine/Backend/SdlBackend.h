// The desktop backend: a resizable SDL2 window with an OpenGL 3.3 core context (vsync on), its
// events fed to engine::Input (left button = touch tap), and the renderer drawing each frame into
// the game's portrait screen, which the window shows letterboxed. Minimising or hiding the window
// pauses the application (engine::Application::SetPaused), restoring or showing it resumes it. Offscreen, SDL's "offscreen"
// video driver gives the same context with no display at all, which is how tests and CI render;
// there a frame is only drawn into the screen target, never copied to the window nor swapped.
// The libraries it loads, the GL drivers among them, stay loaded until the process ends.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Backend/Backend.h"
#include "Engine/Backend/Gl/Renderer.h"

struct SDL_Window;

namespace engine {

struct SdlOptions {
    glm::ivec2 screenSize = kDefaultScreenSize;
    // No window on any display; otherwise the system's own video driver opens a resizable one.
    bool offscreen = false;
    std::string title = "Kolvane";
};

class SdlBackend final : public Backend {
public:
    // Throws NoDisplayError when a window was asked for and the system has no display, and
    // BackendError with SDL's reason when the window or the GL context cannot be made.
    explicit SdlBackend(const SdlOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // What each frame draws, between the renderer's BeginFrame and EndFrame: the loaded scenes
    // unless told otherwise.
    void SetDrawer(std::function<void(gl::Renderer&)> drawer) { drawer_ = std::move(drawer); }
    gl::Renderer& renderer() { return *renderer_; }

    bool PumpEvents() override;
    void Present() override;
    glm::ivec2 screenSize() const override { return options_.screenSize; }
    Picture ReadFrame() override { return renderer_->ReadFrame(); }

private:
    glm::ivec2 DrawableSize() const;

    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<gl::Renderer> renderer_;
    std::function<void(gl::Renderer&)> drawer_;
    bool paused_ = false;
};

}  // namespace engine
