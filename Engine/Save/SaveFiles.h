// Key-value save files in the application's persistent data folder. Each file is a JSON object of
// keyed values; a value is stored with SaveCodec<T>. File names are relative to that folder.
//
//   Record r = engine::SaveFiles::Load<Record>("slot", "slot.json", Record{});
//   engine::SaveFiles::Save("slot", r, "slot.tmp");
//   engine::SaveFiles::Move("slot.tmp", "slot.json");
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Save/SaveCodec.h"
#include "Engine/Save/SaveDecodeContext.h"
#include "Engine/Save/SaveError.h"

namespace engine::SaveFiles {

// The file's place: Application::persistentDataPath() / fileName.
std::filesystem::path PathOf(std::string_view fileName);

// True exactly when the named file is present.
bool Exists(std::string_view fileName);

// The stored value under `key`; nullopt when the file or the key is missing. Throws SaveFormatError
// when the file is not a JSON object or nests deeper than kMaxJsonDepth, SaveIoError when it cannot be read.
std::optional<SaveJson> ReadValue(std::string_view key, std::string_view fileName);

// Creates or updates the file so that `key` holds `value`, keeping its other keys. The file is
// flushed to the device before this returns. Throws SaveFormatError when the existing file cannot be
// read as an object (it is left as it is), SaveIoError when writing fails.
void WriteValue(std::string_view key, const SaveJson& value, std::string_view fileName);

// The value under `key`, decoded over `defaultValue`; `defaultValue` when the file or the key is missing.
// Throws SaveFormatError naming the file and the field when the stored value does not fit T.
template <class T>
T Load(std::string_view key, std::string_view fileName, const T& defaultValue) {
    T value = defaultValue;
    if (const auto stored = ReadValue(key, fileName)) {
        SaveDecodeContext context(fileName, key);
        DecodeOrFail(context, [&] { SaveCodec<T>::Decode(*stored, value, context); });
    }
    return value;
}

template <class T>
void Save(std::string_view key, const T& value, std::string_view fileName) {
    WriteValue(key, SaveCodec<T>::Encode(value), fileName);
}

// The destination afterwards holds the source's content, replacing what it held.
void Copy(std::string_view from, std::string_view to);
// Renames the source over the destination in one step: the destination holds either its old or its
// new content, never a part of either.
void Move(std::string_view from, std::string_view to);
// The file is gone afterwards; deleting a missing file is no error.
void Delete(std::string_view fileName);

}  // namespace engine::SaveFiles
