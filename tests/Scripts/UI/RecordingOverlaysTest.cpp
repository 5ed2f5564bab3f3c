// The overlays made for screen recordings: the hand that follows the pointer and the download-now
// screen that nearly stops game time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/Values/Values.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Scripts/UI/DownloadNowOverlay.h"
#include "Scripts/UI/HandOverlay.h"
#include "tests/Scripts/UI/PanelFixture.h"

using engine::Input;
using Quarn::Kolvane::UI::DownloadNowOverlay;

namespace {

class HandOverlayTest : public PanelFixture {
protected:
    // The hand overlay, reporting its position to the value asset "Test/HandPosition", started with
    // the pointer at `start`.
    HandOverlay* StartHand(glm::vec2 start) {
        // The value asset has to exist before the overlay template is loaded, since the template
        // refers to it by path.
        assets.Write("Test/HandPosition", R"({"type": "Quarn.Base.Vector2Value", "value": [0, 0]})");
        assets.Write("Test/Hand", R"({"base": "UI/Panels/HandOverlay",
            "components": [{"type": "HandOverlay", "handPosition": "Test/HandPosition"}]})");
        assets.Write("Test/Catalogue", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection", "panels": ["Test/Hand"]})");
        HandOverlay* hand = CreateManager("Test/Catalogue")->ShowOverlay<HandOverlay>();
        // The pointer is placed after the overlay is shown but before the step that starts it. In
        // the other order the hand would start somewhere else and glide to `start`.
        Input::MovePointer(start);
        Step();
        return hand;
    }
    static glm::vec2 HandAt(const HandOverlay* hand) { return glm::vec2(Child(*hand, "Hand").transform().position()); }
    static bool Pressed(const HandOverlay* hand) {
        return Child(*hand, "Hand").GetComponent<engine::Animator>()->GetBool(HandOverlay::AnimBoolPressed);
    }
    // Loads the asset by the same path the overlay was given, which yields the object the overlay
    // writes to.
    static Quarn::Base::Vector2Value* Reported() {
        return engine::AssetDatabase::Load<Quarn::Base::Vector2Value>("Test/HandPosition");
    }
};

TEST_F(HandOverlayTest, AfterAThousandPixelJumpTheHandApproachesThePointerWithoutPassingIt) {
    HandOverlay* hand = StartHand({100.f, 300.f});
    EXPECT_EQ(HandAt(hand), glm::vec2(100.f, 300.f)) << "it starts on the pointer";
    int reports = 0;
    // Added after the starting step, so reports made while the hand was being set up are not
    // counted.
    Reported()->AddListener(engine::Delegate<void(glm::vec2)>::Function([&](glm::vec2) { ++reports; }));
    Input::MovePointer({1100.f, 300.f});
    float previous = 100.f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const glm::vec2 at = HandAt(hand);
        // The jump is 1100 - 100 = 1000 pixels, so a hand that snapped to the pointer would break
        // this limit in the first frame. The next two checks rule out moving back and
        // overshooting.
        EXPECT_LE(at.x - previous, 240.f) << "frame " << frame;
        EXPECT_GE(at.x, previous);
        EXPECT_LE(at.x, 1100.f);
        EXPECT_EQ(Reported()->Value(), at) << "the value asset follows the hand";
        previous = at.x;
    }
    EXPECT_NEAR(previous, 1100.f, 0.5f);
    // One report for each of the 120 steps, including the last ones, where the hand hardly moves
    // any more.
    EXPECT_EQ(reports, 120) << "the value is set, and its event raised, every frame";
}

TEST_F(HandOverlayTest, TheHandMovesOnGameTime) {
    HandOverlay* hand = StartHand({100.f, 300.f});
    // With game time stopped, thirty frames must not move the hand although the pointer is 500
    // pixels away. Once the scale is back at 1, a single frame is enough to see it move.
    engine::Time::SetTimeScale(0.f);
    Input::MovePointer({600.f, 300.f});
    Step(30);
    EXPECT_EQ(HandAt(hand), glm::vec2(100.f, 300.f));
    engine::Time::SetTimeScale(1.f);
    Step();
    EXPECT_GT(HandAt(hand).x, 100.f);
}

TEST_F(HandOverlayTest, PressedHoldsForExactlyTheFramesThePrimaryButtonIsHeld) {
    HandOverlay* hand = StartHand({100.f, 300.f});
    std::vector<bool> pressed;
    const auto frame = [&] {
        Step();
        pressed.push_back(Pressed(hand));
    };
    frame();
    Input::PressButton(0);
    frame();
    frame();
    Input::ReleaseButton(0);
    frame();
    // Holding the secondary button must leave the animator's flag off, which is the last false in
    // the expected list.
    Input::PressButton(1);
    frame();
    EXPECT_EQ(pressed, (std::vector<bool>{false, true, true, false, false}));
}

TEST_F(PanelFixture, DownloadNowNearlyStopsGameTimeAndHidingItLeavesTheScale) {
    UIManager* manager = CreateManager();
    // A start value other than 1 shows that the overlay sets the scale outright: multiplying would
    // give 1.6 * 0.01 = 0.016.
    engine::Time::SetTimeScale(1.6f);
    manager->ShowOverlay<DownloadNowOverlay>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    // Changed while the overlay is still visible, so the next show has something to overwrite.
    // Hiding afterwards restores neither this 0.5 nor the earlier 1.6.
    engine::Time::SetTimeScale(0.5f);
    manager->ShowOverlay<DownloadNowOverlay>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f) << "every show sets it";
    manager->HideOverlay<DownloadNowOverlay>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
}

}  // namespace
