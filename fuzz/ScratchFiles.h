// The folders the targets write their inputs into: a copy of the project's assets, made once per
// process and pointed at by the asset database for each run, and an empty save data folder.
#pragma once
#include <filesystem>
#include <string_view>

#include "fuzz/FuzzTarget.h"

namespace fuzzing {

// Resets the engine (scenes, systems, loaded assets), points the database at the copy of the project's
// assets, and writes the input to <copy>/<path>.json.
void PrepareAssets(std::string_view path, Input input);

// The save data folder, emptied; the application's persistent data path points at it.
const std::filesystem::path& EmptyDataFolder();

// Writes the input to <emptied data folder>/<name>.
std::filesystem::path WriteScratchFile(std::string_view name, Input input);

}  // namespace fuzzing
