/*
 * Pause and quit save with createBackup false. The slot exists only once OnAwake has run, so
 * saving or clearing before that does nothing.
 */
#include "Scripts/Config/SaveManager.h"

#include "Engine/Core/Log.h"

void SaveManager::OnAwake() {
    Singleton::OnAwake();
    main = std::make_unique<SaveFileMain>("savegame");
}

void SaveManager::SaveAndSync(bool createBackup) {
    if (!main) return;
    const SaveResult result = main->SaveToDisk(createBackup);
    if (!result.Success()) engine::Log::Error("Save failed: " + result.Error());
}

void SaveManager::Clear() {
    if (main) main->Clear();
}

void SaveManager::ApplicationPaused(bool paused) {
    if (paused) SaveAndSync(false);
}

void SaveManager::ApplicationQuitting() { SaveAndSync(false); }
