// An RGBA picture of 8-bit channels, rows from the top: what a frame reads back as, and what a PNG holds.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, row 0 at the top

    bool empty() const { return rgba.empty(); }
    // The pixel at (x, y) with y counted from the top, as a colour of channels in [0, 1].
    Color At(int x, int y) const;
};

// Writes the image as PNG into a temporary file beside `file` and renames it into place, so `file`
// holds the whole picture or what it held before; a device such as /dev/full is written in place.
// Throws std::runtime_error naming the file and the reason when any write fails; no temporary is left.
void WritePng(const Picture& image, const std::filesystem::path& file);

}  // namespace engine
