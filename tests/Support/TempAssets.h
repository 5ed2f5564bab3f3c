// A temporary asset folder for tests: write JSON files into it and point the database at it
// (a fixture that resets the database in SetUp points it here again afterwards).
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes `json` to <root>/<path>.json (folders are created).
    void Write(const std::string& path, const std::string& json) const;
    // Copies the project's Assets/ into the folder, so a test can change some files of the real data.
    void CopyProjectAssets() const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace testing_support
