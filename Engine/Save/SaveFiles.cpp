/*
 * Reads and rewrites whole JSON files in the persistent data folder. A read parses the entire file
 * and picks one key; a write reads the file again, changes that key in memory and writes
 * everything back. Writing truncates its target in place, so the old content outlives a failed
 * write only when the new one goes to another name first and Move then puts it in place.
 */
#include "Engine/Save/SaveFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "Engine/Core/Application.h"

namespace engine {

namespace SaveFiles {
namespace {

[[noreturn]] void FailIo(std::string_view action, std::string_view fileName, const std::string& reason) {
    throw SaveIoError("Cannot " + std::string(action) + " " + std::string(fileName) + ": " + reason);
}

// The whole file as a JSON object; nullopt when it does not exist.
std::optional<nlohmann::json> ReadObject(std::string_view fileName) {
    const std::filesystem::path path = PathOf(fileName);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A missing file may set ec as well, so this test has to precede the error check, or a first
    // load would throw instead of giving nullopt.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (ec) FailIo("read", fileName, ec.message());
    if (!std::filesystem::is_regular_file(status)) FailIo("read", fileName, "not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) FailIo("read", fileName, "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) FailIo("read", fileName, "read error");
    nlohmann::json object;
    try {
        object = ParseJson(text.str());
    } catch (const JsonSyntaxError& e) {
        throw SaveFormatError(std::string(fileName) + ": malformed JSON: " + e.what());
    }
    // Valid JSON such as [1] parses but has no keys to look up or to keep.
    if (!object.is_object()) throw SaveFormatError(std::string(fileName) + ": expected an object of keyed values");
    return object;
}

std::string Encode(const nlohmann::json& object, std::string_view fileName) {
    try {
        return object.dump(2) + "\n";
    } catch (const nlohmann::json::exception& e) {  // texts that are not UTF-8
        throw SaveError("Cannot encode " + std::string(fileName) + ": " + e.what());
    }
}

// Writes and flushes to the device, so a rename that follows never exposes a partly written file.
void WriteDurably(const std::filesystem::path& path, const std::string& text, std::string_view fileName) {
    std::error_code ec;
    // An existing folder leaves ec clear, and sub-folders named in fileName are created too.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) FailIo("create the folder of", fileName, ec.message());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) FailIo("write", fileName, std::strerror(errno));
    // The order matters: fflush hands the stdio buffer to the system and fsync then forces it to
    // the device, so fsync alone would miss buffered bytes. The chain stops at the first failure.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         ::fsync(::fileno(file)) == 0;
    // Saved at once because fclose may change errno. The file is closed even after a failed write,
    // so the handle does not leak.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) FailIo("write", fileName, std::strerror(writeError));
    if (!closed) FailIo("close", fileName, std::strerror(errno));
}

// Makes a rename in the folder itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A failure here is not reported, since the rename has already taken place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path PathOf(std::string_view fileName) {
    // The path operator drops the folder when fileName is absolute, so names must be relative.
    return std::filesystem::path(Application::persistentDataPath()) / fileName;
}

bool Exists(std::string_view fileName) {
    std::error_code ec;
    // An error during the check gives false, not an exception.
    return std::filesystem::exists(PathOf(fileName), ec);
}

std::optional<SaveJson> ReadValue(std::string_view key, std::string_view fileName) {
    const auto object = ReadObject(fileName);
    if (!object) return std::nullopt;
    const auto it = object->find(std::string(key));
    // A key stored as null still counts as present and comes back as a JSON null.
    if (it == object->end()) return std::nullopt;
    return *it;
}

void WriteValue(std::string_view key, const SaveJson& value, std::string_view fileName) {
    // A missing file starts as an empty object; a malformed one throws here, before anything is
    // written. Storing B = 2 into {"A": 1} keeps A.
    nlohmann::json object = ReadObject(fileName).value_or(nlohmann::json::object());
    object[std::string(key)] = value;
    // Encode runs before WriteDurably is entered, so text that cannot be encoded throws while the
    // existing file is still untouched.
    WriteDurably(PathOf(fileName), Encode(object, fileName), fileName);
}

void Copy(std::string_view from, std::string_view to) {
    std::error_code ec;
    std::filesystem::copy_file(PathOf(from), PathOf(to), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) FailIo("copy " + std::string(from) + " to", to, ec.message());
}

void Move(std::string_view from, std::string_view to) {
    std::error_code ec;
    std::filesystem::rename(PathOf(from), PathOf(to), ec);
    if (ec) FailIo("move " + std::string(from) + " to", to, ec.message());
    SyncFolder(PathOf(to).parent_path());
}

void Delete(std::string_view fileName) {
    std::error_code ec;
    // For a missing file remove returns false and leaves ec clear, so no error is raised.
    std::filesystem::remove(PathOf(fileName), ec);
    if (ec) FailIo("delete", fileName, ec.message());
}

}  // namespace SaveFiles
}  // namespace engine
