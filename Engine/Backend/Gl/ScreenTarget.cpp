/*
 * Builds an off-screen framebuffer from a colour and a depth-stencil renderbuffer, and copies its
 * colour to the window or into memory. Bind directs draws here and sets the viewport to match.
 * BlitToWindow ends with the window's framebuffer bound and a window-sized viewport, so Bind must
 * be called again before more is drawn into the target.
 */
#include "Engine/Backend/Gl/ScreenTarget.h"

#include <cstring>

#include "Engine/Backend/Backend.h"

namespace engine::gl {

ScreenTarget::ScreenTarget(glm::ivec2 size) : size_(size) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth and stencil share one renderbuffer, so a single attachment and a single delete cover
    // both.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws never gets its destructor run, so the three objects are
        // released by hand here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
        throw BackendError("the GPU cannot make an off-screen picture of the screen's size");
    }
}

ScreenTarget::~ScreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void ScreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void ScreenTarget::BlitToWindow(glm::ivec2 windowSize) const {
    const Viewport v = FitLetterbox(size_, windowSize);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // The clear paints the whole window black first; what the blit does not cover remains as the
    // bars.
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, v.x, v.y, v.x + v.width, v.y + v.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Slow by nature: it waits for the GPU to finish before copying the pixels into memory.
Picture ScreenTarget::Read() const {
    Picture image{size_.x, size_.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size_.x * size_.y * 4))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows must lie in memory without padding, because the flip below finds row y at y * row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Without it, Mesa's software rasteriser under load was seen to hand back the previous frame.
    glFinish();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // The GPU's rows start at the bottom; pictures start at the top.
    const std::size_t row = static_cast<std::size_t>(size_.x) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside inwards. With a height of 5, rows 0 and 4 and rows 1 and 3
    // change places and row 2 stays; going on past the middle would swap them back.
    for (int y = 0; y < size_.y / 2; ++y) {
        std::uint8_t* top = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = image.rgba.data() + static_cast<std::size_t>(size_.y - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

}  // namespace engine::gl
