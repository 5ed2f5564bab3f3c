// Fixture of the render tests: an offscreen SDL backend with a GL context, in use by the frame loop.
// A machine where no GL context can be made skips the test with the reason; it never passes silently.
#pragma once
#include <memory>

#include "Engine/Backend/SdlBackend.h"
#include "tests/Support/EngineTest.h"

namespace testing_support {

class OffscreenTest : public EngineTest {
protected:
    // The screen the tests draw on; small, so pixel positions are easy to reason about.
    static constexpr glm::ivec2 kScreen{200, 100};

    void SetUp() override;
    engine::SdlBackend& backend() { return *backend_; }
    engine::gl::Renderer& renderer() { return backend_->renderer(); }
    // Draws one frame with `draw` and reads it back.
    engine::Picture Render(const std::function<void(engine::gl::Renderer&)>& draw);

private:
    engine::SdlBackend* backend_ = nullptr;
};

// Channels as 0..255 for readable comparisons.
struct Rgba {
    int r, g, b, a;
};
Rgba PixelAt(const engine::Picture& image, int x, int yFromBottom);

}  // namespace testing_support
