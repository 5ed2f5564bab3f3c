// The off-screen picture a frame is drawn into, at the game's screen size whatever the window's:
// the window shows it letterboxed, and read-back and screenshots take it as it is.
#pragma once
#include <glm/vec2.hpp>

#include "Engine/Backend/Gl/Gl.h"
#include "Engine/Backend/Picture.h"
#include "Engine/Backend/Letterbox.h"

namespace engine::gl {

class ScreenTarget {
public:
    explicit ScreenTarget(glm::ivec2 size);
    ~ScreenTarget();
    ScreenTarget(const ScreenTarget&) = delete;
    ScreenTarget& operator=(const ScreenTarget&) = delete;

    // Makes it the target of the following draws.
    void Bind() const;
    // Copies it into the window, letterboxed, with black bars around.
    void BlitToWindow(glm::ivec2 windowSize) const;
    Picture Read() const;
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace engine::gl
