// The game's save slot over a data file holding the input. Loading never throws (a malformed file is
// deleted and a new record taken), and whatever it loaded saves and reads back the same.
#include "Engine/Core/Log.h"
#include "Scripts/Config/SaveFileMain.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFiles.h"

namespace fuzzing {
namespace {

constexpr const char* kSlot = "savegame";

bool Same(const SaveDataMain& a, const SaveDataMain& b) {
    return a.Level == b.Level && a.resources == b.resources && a.upgradedUnits == b.upgradedUnits;
}

}  // namespace

void RunSaveFile(Input input) {
    const engine::LogCapture quiet;
    WriteScratchFile(std::string(kSlot) + ".json", input);
    SaveFileMain loaded(kSlot);
    const SaveResult saved = loaded.SaveToDisk(true);
    if (!saved.Success()) Fault("a loaded record does not save: " + saved.Error());
    if (!Same(SaveFileMain(kSlot).Data, loaded.Data)) Fault("a saved record reads back different");
}

}  // namespace fuzzing
