#include "App/Launch/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kolvane {
namespace {

// Whether the folder takes files, found by making one and removing it: a folder's mode, a read-only
// mount or a system folder such as /proc each refuse differently, and some refuse even root.
std::error_code WriteTest(const std::filesystem::path& folder) {
    std::string probe = (folder / ".kolvane-write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return {errno, std::generic_category()};
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "kolvane";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "kolvane";
    return {};
}

std::filesystem::path PrepareDataFolder(const std::optional<std::filesystem::path>& chosen) {
    if (chosen && chosen->empty()) throw std::runtime_error("--data: the data folder's path is empty");
    const std::filesystem::path folder = chosen ? *chosen : DefaultDataFolder();
    if (folder.empty()) throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or pass --data DIR");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error(folder.string() + ": cannot use it as the data folder" +
                                 (error ? ": " + error.message() : std::string()));
    if (const std::error_code refused = WriteTest(folder))
        throw std::runtime_error(folder.string() + ": cannot write in the data folder: " + refused.message());
    return folder;
}

}  // namespace kolvane
