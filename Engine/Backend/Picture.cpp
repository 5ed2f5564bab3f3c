#include "Engine/Backend/Picture.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace engine {

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, rgba[i + 3] / 255.f};
}

void WritePng(const Picture& image, const std::filesystem::path& file) {
    if (image.empty()) throw std::runtime_error(file.string() + ": there is no frame to write");
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        throw std::runtime_error(file.string() + ": cannot write the PNG file");
}

}  // namespace engine
