// The outcome of writing a save slot: success with the data file's name, or the error that stopped it.
#pragma once
#include <string>

class SaveResult {
public:
    static SaveResult Succeeded(std::string filePath) { return SaveResult(true, std::move(filePath), {}); }
    static SaveResult Failed(std::string error) { return SaveResult(false, {}, std::move(error)); }

    bool Success() const { return success; }
    // Empty on failure.
    const std::string& FilePath() const { return filePath; }
    // Empty on success.
    const std::string& Error() const { return error; }

private:
    SaveResult(bool success, std::string filePath, std::string error)
        : success(success), filePath(std::move(filePath)), error(std::move(error)) {}

    bool success;
    std::string filePath;
    std::string error;
};
