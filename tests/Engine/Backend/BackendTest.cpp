// The backends in the frame loop: events from the window reach engine::Input; frames read back and
// are written as PNG; headless draws nothing.
#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Backend/BackendSystem.h"
#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Input/Input.h"
#include "tests/Engine/Backend/OffscreenTest.h"

namespace {

using engine::Input;
using engine::Key;

// Each test pushes events first and calls Step() afterwards, because Input and closeRequested()
// are expected to change only once a frame has run.
class SdlEventTest : public testing_support::OffscreenTest {
protected:
    // SDL_PushEvent returns 1 only when the event was queued; a filter gives 0 and an error a
    // negative value. A failed ASSERT leaves Push alone, so the calling test still goes on to its
    // next line.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(SdlEventTest, LeftButtonIsATouchAtThePointerWithTheOriginAtTheBottomLeft) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y down from the top and Input counts it up from the bottom: 20 on a screen 100
    // high becomes 80.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10.f, float(kScreen.y - 20)));
    Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventTest, KeysGoDownAndUpAndRepeatsAreIgnored) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_a;
    Push(down);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    // SDL sets repeat on the key-downs it sends while a key is held. Such an event must not count
    // as a new press, yet the key has to stay held.
    down.key.repeat = 1;
    Push(down);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
    // The copy keeps the key's symbol; only the type and the repeat mark have to change.
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.repeat = 0;
    Push(up);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
}

TEST_F(SdlEventTest, QuitEventAsksTheLoopToClose) {
    // Checked before the event too, so that the later true can only come from the quit event.
    EXPECT_FALSE(engine::BackendSystem::closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_TRUE(engine::BackendSystem::closeRequested());
}

TEST_F(SdlEventTest, FrameIsWrittenAsPng) {
    Step();
    const auto file = std::filesystem::temp_directory_path() / "kolvane-backend-test.png";
    engine::WritePng(backend().ReadFrame(), file);
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with the byte 0x89 and then the letters PNG, hence the comparison from the
    // second byte. If the file could not be read, the buffer is still zeroed and the check fails.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(file);
}

class HeadlessTest : public testing_support::EngineTest {};

TEST_F(HeadlessTest, RunsTheLoopAndDrawsNothing) {
    engine::BackendSystem::Use(std::make_unique<engine::HeadlessBackend>());
    Step(3);
    EXPECT_FALSE(engine::BackendSystem::closeRequested());
    EXPECT_TRUE(engine::BackendSystem::Current()->ReadFrame().empty());
    EXPECT_EQ(engine::BackendSystem::Current()->screenSize(), engine::kDefaultScreenSize);
}

}  // namespace
