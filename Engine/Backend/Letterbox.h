// Fitting the game's portrait screen into a window of any size: the largest centred viewport of the
// screen's aspect ratio, with bars on the remaining sides, and pointer positions mapped back into it.
#pragma once
#include <glm/vec2.hpp>

namespace engine {

// A rectangle of window pixels, origin at the bottom left (as the GPU counts).
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

Viewport FitLetterbox(glm::ivec2 screenSize, glm::ivec2 windowSize);

// A window point (pixels, origin at the top left, as the operating system reports it) in screen
// pixels (origin at the bottom left), clamped to the screen.
glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 screenSize, glm::ivec2 windowSize);

}  // namespace engine
