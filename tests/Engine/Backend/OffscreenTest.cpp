/*
 * Puts an offscreen SDL backend into the frame loop before each test, and turns a draw callback
 * into a picture whose pixels can be compared as bytes. SetUp must have succeeded before Render is
 * called, since Render goes through the backend pointer that SetUp stores.
 */
#include "tests/Engine/Backend/OffscreenTest.h"

#include <cmath>

#include "Engine/Backend/BackendSystem.h"

namespace testing_support {

void OffscreenTest::SetUp() {
    EngineTest::SetUp();
    try {
        auto backend = std::make_unique<engine::SdlBackend>(engine::SdlOptions{kScreen, true, "test"});
        // The raw pointer is taken before the move hands ownership to BackendSystem; it is valid
        // only while that backend stays in use.
        backend_ = backend.get();
        engine::BackendSystem::Use(std::move(backend));
    } catch (const engine::BackendError& e) {
        // Skipping in SetUp keeps the test body from running, so it never meets the null backend_.
        GTEST_SKIP() << "no GL context offscreen: " << e.what();
    }
}

engine::Picture OffscreenTest::Render(const std::function<void(engine::gl::Renderer&)>& draw) {
    backend_->SetDrawer(draw);
    backend_->Present();
    return backend_->ReadFrame();
}

Rgba PixelAt(const engine::Picture& image, int x, int yFromBottom) {
    // Picture rows count from the top: on a frame 100 high, yFromBottom 30 reads row 69.
    const engine::Color c = image.At(x, image.height - 1 - yFromBottom);
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace testing_support
