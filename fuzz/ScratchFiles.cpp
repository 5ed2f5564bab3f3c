/*
 * Puts fuzz input on disk where the engine or the save code reads it. The folders come from
 * function-local statics, built on first use and kept until the process exits, so one input after
 * another goes through the same directories. PrepareAssets replaces just the file at its own path
 * in the asset copy, while WriteScratchFile clears its whole folder first.
 */
#include "fuzz/ScratchFiles.h"

#include <fstream>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "tests/Support/TempAssets.h"
#include "tests/Support/TempDataFolder.h"

namespace fuzzing {
namespace {

void Write(const std::filesystem::path& file, Input input) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before a
    // reader opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(input.data()),
                                                static_cast<std::streamsize>(input.size()));
}

// The game's classes are registered with the copy, so that the project's files load as in the game.
struct ProjectAssetsCopy {
    ProjectAssetsCopy() {
        kolvane::RegisterGameClasses();
        assets.CopyProjectAssets();
    }
    testing_support::TempAssets assets;
};

const testing_support::TempDataFolder& DataFolder() {
    static const testing_support::TempDataFolder folder;
    return folder;
}

}  // namespace

void PrepareAssets(std::string_view path, Input input) {
    static const ProjectAssetsCopy project;
    const testing_support::TempAssets& copy = project.assets;
    // Assets loaded for the previous input are dropped first, so the next load reads the new file.
    engine::Runtime::Reset();
    engine::AssetDatabase::SetRoot(copy.root());
    const std::filesystem::path file = copy.root() / (std::string(path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    Write(file, input);
}

std::filesystem::path WriteScratchFile(std::string_view name, Input input) {
    const std::filesystem::path& root = DataFolder().root();
    // A save written back during the previous input would otherwise still be there for this one.
    for (const auto& entry : std::filesystem::directory_iterator(root)) std::filesystem::remove_all(entry.path());
    std::filesystem::path file = root / name;
    Write(file, input);
    return file;
}

}  // namespace fuzzing
