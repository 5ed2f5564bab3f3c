// The GPU textures of sprite sheets' images, loaded from the asset folder on first use and kept.
// An image that cannot be read is logged once, naming the file and the sheet, and draws as white.
#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "Engine/Backend/Gl/Texture.h"
#include "Engine/Render/SpriteSheet.h"

namespace engine::gl {

class TextureCache {
public:
    // The sheet's texture; nullptr when its image cannot be read.
    const Texture* Find(const SpriteSheet& sheet);
    // The sprite's rectangle in its texture's coordinates (u0, v0, u1, v1), or the whole texture.
    static glm::vec4 UvOf(const Sprite& sprite, const Texture& texture);

private:
    std::map<std::string, std::unique_ptr<Texture>> textures_;  // by image path; null when unreadable
};

}  // namespace engine::gl
