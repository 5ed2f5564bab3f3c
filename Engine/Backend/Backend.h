// What the frame loop needs of a platform: window events fed to engine::Input, a frame drawn and
// shown, and the frame read back. Headless draws nothing; Sdl has a window and the GPU.
#pragma once
#include <stdexcept>

#include <glm/vec2.hpp>

#include "Engine/Backend/Picture.h"
#include "Engine/Render/Screen.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds the pending window events to engine::Input; false once the window was asked to close.
    virtual bool PumpEvents() = 0;
    // Draws the frame and shows it.
    virtual void Present() = 0;
    // The game's screen in pixels (portrait, like a phone); the window letterboxes it.
    virtual glm::ivec2 screenSize() const = 0;
    // The last frame drawn, rows from the top; empty when the backend draws nothing.
    virtual Picture ReadFrame() = 0;
};

// The portrait screen the game is laid out for.
inline constexpr glm::ivec2 kDefaultScreenSize{Screen::kDefaultWidth, Screen::kDefaultHeight};

class BackendError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The machine has no display for a window (the system picked a driver that shows nothing).
class NoDisplayError : public BackendError {
    using BackendError::BackendError;
};

}  // namespace engine
