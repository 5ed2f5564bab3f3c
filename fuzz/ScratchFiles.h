// The folders the targets write their inputs into: a copy of the project's assets, made once per
// process and pointed at by the asset database for each run, and a save data folder.
#pragma once
#include <filesystem>
#include <string_view>

#include "fuzz/FuzzTarget.h"

namespace fuzzing {

// Resets the engine (scenes, systems, loaded assets), points the database at the copy of the project's
// assets, and writes the input to <copy>/<path>.json.
void PrepareAssets(std::string_view path, Input input);

// Empties the save data folder (which the application's persistent data path points at) and writes
// the input to <folder>/<name>.
std::filesystem::path WriteScratchFile(std::string_view name, Input input);

}  // namespace fuzzing
