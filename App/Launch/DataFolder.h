// Where the game keeps its save file: the user's data folder unless the command line names one.
#pragma once
#include <filesystem>
#include <optional>

namespace kolvane {

// $XDG_DATA_HOME/kolvane, else $HOME/.local/share/kolvane; empty when neither variable is set.
std::filesystem::path DefaultDataFolder();

// The folder to use, created when missing; throws std::runtime_error naming it when it cannot be
// made or cannot be written in, and when the chosen path is empty.
std::filesystem::path PrepareDataFolder(const std::optional<std::filesystem::path>& chosen);

}  // namespace kolvane
