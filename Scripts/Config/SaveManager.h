// Owns the game's save slot "savegame": loads it when the manager wakes and writes it whenever the
// application is paused or quits. Everything else reads and changes the record through Main().
#pragma once
#include <memory>

#include "Base/Runtime/Singleton.h"
#include "Scripts/Config/SaveFileMain.h"

class SaveManager final : public Quarn::Base::Singleton<SaveManager> {
public:
    // The slot; none on an instance that never started up (a duplicate).
    SaveFileMain* Main() const { return main.get(); }

    // Writes the slot; a failure is logged as "Save failed: " followed by the error.
    void SaveAndSync(bool createBackup);
    // Clears the record in memory.
    void Clear();

protected:
    void OnAwake() override;
    void ApplicationPaused(bool paused) override;
    void ApplicationQuitting() override;

private:
    std::unique_ptr<SaveFileMain> main;
};
