// One save slot: a record of type T (a SaveData with a default constructor) stored under the slot's
// id in "<id>.json". Loading falls back to the backup "<id>.bak" and then to a new record; saving
// writes "<id>.tmp" completely and renames it over the data file, so a crash never leaves a broken
// data file behind.
#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Save/SaveFiles.h"
#include "Scripts/Config/SaveData.h"
#include "Scripts/Config/SaveResult.h"

template <class T>
class SaveFile {
    static_assert(std::is_base_of_v<SaveData, T> && std::is_default_constructible_v<T>);

public:
    virtual ~SaveFile() = default;

    // The slot's name: the key of the record and the stem of its file names.
    const std::string& ID() const { return id; }
    // The record in memory.
    T Data;

    // Writes Data to the data file, and then copies the data file over the backup when asked.
    SaveResult SaveToDisk(bool createBackup);
    // Replaces Data with a new record; nothing is written.
    void Clear() { Data = T(); }

protected:
    // Loads Data at once: the backup first only when the data file is missing and the backup exists,
    // otherwise the data file; then the other of the two; then a new record. A first file that fails
    // with a format error is deleted before the other is tried.
    explicit SaveFile(std::string id);

private:
    std::string FileName() const { return id + ".json"; }
    std::string BackUpFileName() const { return id + ".bak"; }
    std::string TempFileName() const { return id + ".tmp"; }

    bool TryLoad(const std::string& fileName, bool deleteWhenMalformed);
    bool TrySaveToTempFile(std::string& error);
    bool TryMoveToMainFile(std::string& error);
    bool TryCreateBackup(std::string& error);
    void CleanupTempFile();
    // Runs one step of a save; false, with the error's text, when it throws.
    template <class Step>
    static bool TryStep(std::string& error, Step step);

    std::string id;
};

template <class T>
SaveFile<T>::SaveFile(std::string id) : id(std::move(id)) {
    const bool backupFirst = !engine::SaveFiles::Exists(FileName()) && engine::SaveFiles::Exists(BackUpFileName());
    const std::string first = backupFirst ? BackUpFileName() : FileName();
    const std::string second = backupFirst ? FileName() : BackUpFileName();
    if (TryLoad(first, true)) return;
    if (TryLoad(second, false)) return;
    Data = T();
}

template <class T>
bool SaveFile<T>::TryLoad(const std::string& fileName, bool deleteWhenMalformed) {
    try {
        Data = engine::SaveFiles::Load(id, fileName, T());
        return true;
    } catch (const engine::SaveFormatError& e) {
        if (!deleteWhenMalformed) {
            engine::Log::Warning(std::string("Save file unreadable: ") + e.what());
            return false;
        }
        engine::Log::Warning(std::string("Save file unreadable, deleted: ") + e.what());
        try {
            engine::SaveFiles::Delete(fileName);
        } catch (const engine::SaveError& deleteError) {
            engine::Log::Warning(deleteError.what());
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Save file not loaded: ") + e.what());
    }
    return false;
}

template <class T>
SaveResult SaveFile<T>::SaveToDisk(bool createBackup) {
    std::string error;
    if (!TrySaveToTempFile(error)) return SaveResult::Failed(error);
    const bool moved = TryMoveToMainFile(error);
    CleanupTempFile();
    if (!moved) return SaveResult::Failed(error);
    if (createBackup && !TryCreateBackup(error)) return SaveResult::Failed(error);
    return SaveResult::Succeeded(FileName());
}

template <class T>
bool SaveFile<T>::TrySaveToTempFile(std::string& error) {
    return TryStep(error, [&] {
        // A temporary file left by an earlier failure must neither block this save nor be merged into it.
        engine::SaveFiles::Delete(TempFileName());
        engine::SaveFiles::Save(id, Data, TempFileName());
    });
}

template <class T>
bool SaveFile<T>::TryMoveToMainFile(std::string& error) {
    return TryStep(error, [&] { engine::SaveFiles::Move(TempFileName(), FileName()); });
}

template <class T>
bool SaveFile<T>::TryCreateBackup(std::string& error) {
    return TryStep(error, [&] { engine::SaveFiles::Copy(FileName(), BackUpFileName()); });
}

template <class T>
template <class Step>
bool SaveFile<T>::TryStep(std::string& error, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

template <class T>
void SaveFile<T>::CleanupTempFile() {
    try {
        if (engine::SaveFiles::Exists(TempFileName())) engine::SaveFiles::Delete(TempFileName());
    } catch (const engine::SaveError&) {
        // A leftover temporary file is removed by the next save.
    }
}
