#include "Engine/Backend/Picture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <stb_image_write.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The PNG in memory first: stb's own file writer does not tell a short write from a whole one.
std::string EncodePng(const Picture& image, const fs::path& file) {
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4))
        throw std::runtime_error(file.string() + ": cannot encode the frame as PNG");
    return png;
}

// Writes every byte, flushes them to the device when `sync`, and closes the descriptor: errno's
// value of the first step that failed, 0 when none did.
int WriteAndClose(int fd, std::string_view bytes, bool sync) {
    int error = 0;
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0) error = EIO;
        else if (errno != EINTR) error = errno;
    }
    if (!error && sync && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error;
}

// A temporary file beside the target, renamed over it once whole, so the target never holds part
// of a picture; the temporary is removed when any step fails.
int Replace(const fs::path& file, std::string_view bytes) {
    const std::string temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = WriteAndClose(fd, bytes, true);
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error) ::unlink(temporary.c_str());
    return error;
}

// Into the file itself, for what a rename cannot replace: a device or a pipe.
int WriteInPlace(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    return fd < 0 ? errno : WriteAndClose(fd, bytes, false);
}

}  // namespace

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, rgba[i + 3] / 255.f};
}

void WritePng(const Picture& image, const std::filesystem::path& file) {
    if (image.empty()) throw std::runtime_error(file.string() + ": there is no frame to write");
    const std::string png = EncodePng(image, file);
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    const bool replaceable = !fs::exists(status) || fs::is_regular_file(status);
    if (const int error = replaceable ? Replace(file, png) : WriteInPlace(file, png))
        throw std::runtime_error(file.string() + ": cannot write the PNG file: " + std::generic_category().message(error));
}

}  // namespace engine
