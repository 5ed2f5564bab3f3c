// A temporary persistent data folder for tests: save files go there while it lives.
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Engine/Core/Application.h"

namespace testing_support {

// Redirects the application's data path while it lives and restores the path it found, so nested
// folders must end in reverse order of creation.
class TempDataFolder {
public:
    TempDataFolder() : previous_(engine::Application::persistentDataPath()) {
        std::random_device device;
        root_ = std::filesystem::temp_directory_path() / ("kolvane-data-" + std::to_string(device()));
        std::filesystem::create_directories(root_);
        engine::Application::SetPersistentDataPath(root_.string());
    }
    ~TempDataFolder() {
        // The path is restored before the folder goes, and a failed deletion is ignored so that
        // the destructor does not throw.
        engine::Application::SetPersistentDataPath(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    bool Has(const std::string& name) const { return std::filesystem::exists(root_ / name); }
    // Replaces an existing file. Folders inside the name are not created. The temporary stream
    // closes with the statement, so the text can be read back at once.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(root_ / name) << text; }
    // A missing file reads as an empty string; use Has to tell the two apart.
    std::string Read(const std::string& name) const {
        std::ifstream in(root_ / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace testing_support
