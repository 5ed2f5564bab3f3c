// The input as a file of the designer data beside the project's own: read as a data asset and as a
// template (built into its detached prototype, references resolved), each either loading or refused
// with an AssetError.
#include "Engine/Assets/AssetDatabase.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFiles.h"

namespace fuzzing {

void RunAsset(Input input) {
    constexpr const char* kPath = "Fuzz/Input";
    const engine::LogCapture quiet;
    PrepareAssets(kPath, input);
    try {
        engine::AssetDatabase::LoadAsset(kPath);
    } catch (const engine::AssetError&) {
    }
    try {
        engine::AssetDatabase::LoadTemplate(kPath).Prototype();
    } catch (const engine::AssetError&) {
    }
}

}  // namespace fuzzing
