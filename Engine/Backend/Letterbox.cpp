/*
 * Fits a screen into a window and maps pointer positions back through the same fit, so both
 * directions share one rectangle.
 */
#include "Engine/Backend/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

Viewport FitLetterbox(glm::ivec2 screenSize, glm::ivec2 windowSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || windowSize.x <= 0 || windowSize.y <= 0) return {};
    // Compare aspect ratios in integers so that an exact fit has no one-pixel bar.
    const std::int64_t wide = std::int64_t{windowSize.x} * screenSize.y;
    // A 100x200 screen in a 400x400 window gives wide = 80000 and tall = 40000, so the height
    // stays 400, the width is 40000 / 200 = 200 and x becomes 100.
    const std::int64_t tall = std::int64_t{windowSize.y} * screenSize.x;
    Viewport v;
    if (wide > tall) {  // bars left and right
        v.height = windowSize.y;
        v.width = static_cast<int>(tall / screenSize.y);
    } else {  // bars top and bottom
        v.width = windowSize.x;
        v.height = static_cast<int>(wide / screenSize.x);
    }
    v.x = (windowSize.x - v.width) / 2;
    v.y = (windowSize.y - v.height) / 2;
    return v;
}

glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 screenSize, glm::ivec2 windowSize) {
    const Viewport v = FitLetterbox(screenSize, windowSize);
    // A fit without width, as for a zero-sized window, yields the origin; the division for x needs
    // this.
    if (v.width == 0) return {0.f, 0.f};
    // Flip y first, because the viewport counts from the bottom.
    const float fromBottom = static_cast<float>(windowSize.y) - windowPoint.y;
    const float x = (windowPoint.x - static_cast<float>(v.x)) * static_cast<float>(screenSize.x) / static_cast<float>(v.width);
    const float y = (fromBottom - static_cast<float>(v.y)) * static_cast<float>(screenSize.y) / static_cast<float>(v.height);
    return {std::clamp(x, 0.f, static_cast<float>(screenSize.x)), std::clamp(y, 0.f, static_cast<float>(screenSize.y))};
}

}  // namespace engine
