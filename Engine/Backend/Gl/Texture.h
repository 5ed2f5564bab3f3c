// A GPU texture of RGBA pixels, sampled with linear filtering and clamped edges.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Backend/Gl/Gl.h"

namespace engine::gl {

class Texture {
public:
    // `rgba` holds width * height * 4 bytes, row 0 at the bottom.
    Texture(int width, int height, const std::vector<std::uint8_t>& rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A 1x1 texture of one colour (white is what untextured quads sample).
    static std::vector<std::uint8_t> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    GLuint id() const { return id_; }
    glm::ivec2 size() const { return {width_, height_}; }

private:
    GLuint id_ = 0;
    int width_, height_;
};

}  // namespace engine::gl
