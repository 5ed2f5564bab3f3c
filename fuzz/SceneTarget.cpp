// The input as a scene file beside the project's own scenes and templates: built into the active
// scene (its objects created and woken) or refused with an AssetError, then torn down.
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFiles.h"

namespace fuzzing {

void RunScene(Input input) {
    const engine::LogCapture quiet;
    PrepareAssets("Scenes/Fuzz", input);
    try {
        if (!engine::AssetDatabase::BuildScene("Fuzz")) Fault("the written scene file is not found");
    } catch (const engine::AssetError&) {
    }
    engine::Runtime::Reset();
}

}  // namespace fuzzing
