// The command line of the game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kolvane {

struct Options {
    bool headless = false;                       // no window
    std::optional<int> frames;                   // stop after this many frames
    std::optional<std::filesystem::path> screenshot;  // the last frame as PNG
    std::optional<std::uint32_t> seed;           // the global random seed
    std::optional<std::filesystem::path> data;   // where the save file lives
    std::optional<std::filesystem::path> assets;  // the game's data (default: the project's Assets/)
    // The first scene; the game starts from its loader scene.
    std::string scene = "Loader";
};

struct ParsedOptions {
    std::optional<Options> options;  // empty: stop with exitCode, showing message (help or error)
    int exitCode = 0;
    std::string message;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace kolvane
