/*
 * Loads sheet images through stb_image, turns them upside down for OpenGL and keeps the textures
 * in a map by image path. Sheets that name the same image therefore share one texture, and the
 * pointers handed out stay valid as long as the cache lives.
 */
#include "Engine/Backend/Gl/TextureCache.h"

#include <cstring>

#include <stb_image.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"

namespace engine::gl {
namespace {

std::unique_ptr<Texture> Load(const SpriteSheet& sheet) {
    const std::filesystem::path file = AssetDatabase::Root() / sheet.image();
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, which the row size below relies on; `channels`
    // receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error(file.string() + ": cannot read the image of the sprite sheet '" + sheet.path() + "': " +
                   stbi_failure_reason());
        return nullptr;
    }
    // Images start at the top; sprite rectangles and textures at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rgba(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(height - 1 - y) * row, pixels + static_cast<std::size_t>(y) * row, row);
    stbi_image_free(pixels);
    return std::make_unique<Texture>(width, height, rgba);
}

}  // namespace

const Texture* TextureCache::Find(const SpriteSheet& sheet) {
    auto it = textures_.find(sheet.image());
    // A failed load is stored as null, so the file is not tried again for each draw.
    if (it == textures_.end()) it = textures_.emplace(sheet.image(), Load(sheet)).first;
    return it->second.get();
}

glm::vec4 TextureCache::UvOf(const Sprite& sprite, const Texture& texture) {
    if (!sprite.frame()) return {0.f, 0.f, 1.f, 1.f};
    const glm::vec4 r = sprite.frame()->rect;
    const glm::vec2 size = glm::max(glm::vec2(texture.size()), glm::vec2(1.f));
    // The rectangle is x, y, width, height in pixels: (64, 32, 64, 32) in a 256 x 128 texture
    // gives 0.25, 0.25, 0.5, 0.5.
    return {r.x / size.x, r.y / size.y, (r.x + r.z) / size.x, (r.y + r.w) / size.y};
}

}  // namespace engine::gl
