/*
 * Feeds key, pointer and button events to the static input state and checks what the queries
 * report frame by frame. Events wait for the next Step(), so each group of checks follows one. A
 * press shows as "down" for a single frame, while "held" lasts until the release has been taken
 * in.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
class Inputs : public testing_support::EngineTest {};
}  // namespace

TEST_F(Inputs, KeyDownHoldsForOneFrameAndHeldUntilReleased) {
    Input::PressKey(Key::Space);
    EXPECT_FALSE(Input::GetKey(Key::Space)) << "events take effect in the next frame";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Input::ReleaseKey(Key::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(Inputs, PointerAndButtonsFollowTheFeed) {
    Input::MovePointer({10.f, 20.f});
    Input::PressButton(0);
    Step();
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10.f, 20.f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::ReleaseButton(0);
    Input::PressButton(7);  // no such button: ignored
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(Inputs, ResetForgetsHeldKeys) {
    Input::PressKey(Key::D);
    Step();
    // Running the set-up again resets the engine in mid-test, while D is held and no release has
    // been sent.
    EngineTest::SetUp();
    Step();
    EXPECT_FALSE(Input::GetKey(Key::D));
}
