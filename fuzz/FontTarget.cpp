// The input as a font file, baked as a label's font is (without the texture): a font, or a
// BackendError naming the file.
#include "Engine/Backend/Backend.h"
#include "Engine/Backend/Gl/BakedFont.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFiles.h"

namespace fuzzing {

void RunFont(Input input) {
    // Smaller than a label's font, so that a run takes less time; the reading is the same.
    constexpr float kBakedSize = 24.f;
    try {
        engine::gl::BakeFont(WriteScratchFile("font.ttf", input), kBakedSize);
    } catch (const engine::BackendError&) {
    }
}

}  // namespace fuzzing
