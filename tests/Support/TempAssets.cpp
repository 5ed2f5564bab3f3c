/*
 * Creates a randomly named folder, makes it the asset root and deletes it at the end.
 */
#include "tests/Support/TempAssets.h"

#include <fstream>
#include <random>

#include "Engine/Assets/AssetDatabase.h"

namespace testing_support {

TempAssets::TempAssets() {
    std::random_device device;
    root_ = std::filesystem::temp_directory_path() / ("kolvane-assets-" + std::to_string(device()));
    std::filesystem::create_directories(root_);
    engine::AssetDatabase::SetRoot(root_);
}

TempAssets::~TempAssets() {
    // The root moves away before the folder is deleted. The error code keeps a failed deletion
    // from throwing out of the destructor.
    engine::AssetDatabase::SetRoot(KOLVANE_ASSETS_DIR);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TempAssets::Write(const std::string& path, const std::string& json) const {
    // "Units/Sword" becomes Units/Sword.json below the root.
    const std::filesystem::path file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

void TempAssets::CopyProjectAssets() const {
    // Overwrites files of the same name, so copy first and Write the changes afterwards.
    std::filesystem::copy(KOLVANE_ASSETS_DIR, root_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testing_support
