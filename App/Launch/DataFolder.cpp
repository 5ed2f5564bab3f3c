#include "App/Launch/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace kolvane {

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "kolvane";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "kolvane";
    return {};
}

std::filesystem::path PrepareDataFolder(const std::optional<std::filesystem::path>& chosen) {
    const std::filesystem::path folder = chosen ? *chosen : DefaultDataFolder();
    if (folder.empty()) throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or pass --data DIR");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error(folder.string() + ": cannot use it as the data folder" +
                                 (error ? ": " + error.message() : std::string()));
    return folder;
}

}  // namespace kolvane
