/*
 * Resets the engine's process-wide state around each test and turns seconds into whole frames of
 * the fixed step, rounding up.
 */
#include "tests/Support/EngineTest.h"

#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::Runtime::Reset();
    engine::AssetDatabase::SetRoot(KOLVANE_ASSETS_DIR);
}

void EngineTest::TearDown() { engine::Runtime::Reset(); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

void EngineTest::RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(std::ceil(maxSeconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame and once more after the last, so a limit of 0 still tests the
        // condition without stepping.
        if (done()) return true;
        engine::Runtime::Step(kFrame);
    }
    return done();
}

}  // namespace testing_support
