// The particle coin counter over the designer's samples (UI/Samples/CoinCounter and its burst
// UI/Samples/CoinBurst): bursts fly along +z into the counter's collider on the coin-counter layer.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Label.h"
#include "Scripts/UI/CurrencyCounter.h"
#include "Scripts/UI/CurrencyCounterOverlay.h"
#include "tests/Scripts/UI/PanelFixture.h"

namespace {

// MakeCounter must run before the other helpers, as they read `counter`. `starts` and `dones`
// count its events, which shows whether several rewards were joined into one count.
class CurrencyCounterTest : public PanelFixture {
protected:
    // The sample counter 5 units in front of the bursts' start, showing `shown` coins.
    CurrencyCounter* MakeCounter(int shown, const std::string& overrides = "") {
        // `overrides` is pasted in before the closing brace, so it has to begin with a comma and
        // hold further members of the object.
        assets.Write("Test/Counter", R"({"base": "UI/Samples/CoinCounter", "position": [0, 0, 5])" + overrides + "}");
        engine::SceneObject* screen = engine::SceneObject::Create("Screen");
        counter = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Counter"), screen)->GetComponent<CurrencyCounter>();
        counter->OnCountStart.AddListener(engine::Delegate<void()>::Function([this] { ++starts; }));
        counter->OnCountDone.AddListener(engine::Delegate<void()>::Function([this] { ++dones; }));
        // The shown value is set before the first frame and is the base to which a reward's coins
        // are added.
        counter->SetValue(shown);
        Step();
        return counter;
    }
    std::string Shown() const { return counter->GetComponent<engine::Label>()->text(); }
    // Needs the label to hold a number at its start; `stoi` throws otherwise.
    int ShownNumber() const { return std::stoi(Shown()); }
    // Bursts are searched for from the counter's parent, since they need not be children of the
    // counter itself.
    std::size_t Bursts() const { return counter->gameObject().parent()->GetComponentsInChildren<CurrencyExplosion>().size(); }

    CurrencyCounter* counter = nullptr;
    int starts = 0;
    int dones = 0;
};

TEST_F(CurrencyCounterTest, CountsTheCoinsThatHitItAndEndsOnThePromisedTotal) {
    MakeCounter(5);
    counter->RewardCoins({0.f, 0.f, 0.f}, 10);
    EXPECT_TRUE(counter->IsCounting());
    EXPECT_EQ(starts, 1);
    int mostWhileCounting = 5;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled only during the count, because the end sets the label to the promised total. A
        // reading of 15 taken after that would pass the check below even if no coin had hit.
        if (counter->IsCounting()) mostWhileCounting = std::max(mostWhileCounting, ShownNumber());
        return !counter->IsCounting();
    }, 5.f));
    EXPECT_GT(mostWhileCounting, 5) << "coins that hit count up";
    // The 5 coins shown at first plus the 10 rewarded are the most the label may reach while
    // counting.
    EXPECT_LE(mostWhileCounting, 15);
    EXPECT_EQ(Shown(), "15");
    EXPECT_EQ(dones, 1);
    // The count is over, but the burst gets one more frame to disappear before it is looked for.
    Step();
    EXPECT_EQ(Bursts(), 0u) << "a finished burst is destroyed";
}

TEST_F(CurrencyCounterTest, ASecondRewardBeforeTheFirstEndsSetsTheTotal) {
    MakeCounter(0);
    counter->RewardCoins({0.f, 0.f, 0.f}, 10);
    // Ten frames in, the first burst is still flying, so the second reward arrives during the same
    // count.
    Step(10);
    // The third argument is the total to end on. The two bursts carry 13 coins, so counting hits
    // alone would end at 13 and not at 100.
    counter->RewardCoins({0.f, 0.f, 0.f}, 3, 100);
    EXPECT_EQ(Bursts(), 2u);
    ASSERT_TRUE(RunUntil([&] { return !counter->IsCounting(); }, 5.f));
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(starts, 1) << "one count for both rewards";
    EXPECT_EQ(dones, 1);
}

TEST_F(CurrencyCounterTest, DisablingTheCounterEndsItsBurstsButNotTheCount) {
    MakeCounter(5);
    counter->RewardCoins({0.f, 0.f, 0.f}, 10);
    // A few frames let the burst get under way, so that disabling the counter has something to
    // end.
    Step(5);
    counter->SetEnabled(false);
    Step();
    EXPECT_EQ(Bursts(), 0u);
    // Read after the bursts are gone, since coins may have hit before that; from here on the
    // number must stay still.
    const std::string shown = Shown();
    RunFor(2.f);
    // With no burst left nothing finishes the count: it stays open, the number stays put and
    // OnCountDone is not raised.
    EXPECT_TRUE(counter->IsCounting());
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(dones, 0);
}

TEST_F(CurrencyCounterTest, ABurstWithoutParticlesLogsAndCountsNothing) {
    // The burst has its component but no particle system, so there are no coins that could hit the
    // counter.
    assets.Write("Test/BareBurst", R"({"components": [{"type": "CurrencyExplosion", "value": 1}]})");
    engine::LogCapture log;
    // The override points the sample's counter at the bare burst in place of its usual one.
    MakeCounter(5, R"(, "components": [{"type": "CurrencyCounter", "currencyExplosionFab": "Test/BareBurst"}])");
    counter->RewardCoins({0.f, 0.f, 0.f}, 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The coin burst 'BareBurst' has no particle system"));
    // The label still shows the old value right after the reward; the total of 5 + 10 appears with
    // the next frame, when the count ends.
    EXPECT_EQ(Shown(), "5");
    Step();
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(Shown(), "15") << "the reward still ends on its total";
}

class CurrencyCounterOverlayTest : public PanelFixture {
protected:
    // A main camera at the origin and a canvas at plane distance 5 from a user-interface camera at
    // x = 100 with its near plane at 1, both looking along +z, with the overlay's counter on the canvas.
    CurrencyCounterOverlay* MakeOverlay() {
        assets.Write("Test/Screen", R"({"name": "Screen", "children": [
            {"name": "MainCamera", "components": [{"type": "engine.Camera", "mainCamera": true}]},
            {"name": "UiCamera", "position": [100, 0, 0], "components": [{"type": "engine.Camera", "nearClipPlane": 1}]},
            {"name": "Canvas", "components": [
                {"type": "engine.Canvas", "renderMode": 1, "worldCamera": "UiCamera", "planeDistance": 5},
                {"type": "engine.RectTransform"},
                {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": "UI/UIElements"}],
             "children": [{"name": "Overlay", "components": [{"type": "engine.RectTransform"},
                 {"type": "CurrencyCounterOverlay", "counter": "Canvas/Overlay/CoinCounter"}],
                 "children": [{"template": "UI/Samples/CoinCounter"}]}]}]})");
        engine::SceneObject* screen = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Screen"));
        // One frame lets the cameras, the canvas and the overlay start before the test uses them.
        Step();
        return screen->transform().Find("Canvas/Overlay")->gameObject().GetComponent<CurrencyCounterOverlay>();
    }
};

TEST_F(CurrencyCounterOverlayTest, AWorldPositionLandsOnTheCanvasWhereTheMainCameraSeesIt) {
    CurrencyCounterOverlay* overlay = MakeOverlay();
    // The point lies straight ahead of the main camera, so it falls on the middle of the view, and
    // the user-interface camera's middle ray runs along x = 100, y = 0.
    const glm::vec3 onCanvas = CurrencyCounterOverlay::GetWorldPositionOnCanvas({0.f, 0.f, 10.f}, nullptr);
    EXPECT_NEAR(onCanvas.x, 100.f, 1e-3f);
    EXPECT_NEAR(onCanvas.y, 0.f, 1e-3f);
    // The ray starts at the near plane, z = 1, and travels the plane distance of 5, which gives 6
    // and not 5.
    EXPECT_NEAR(onCanvas.z, 6.f, 1e-3f) << "the camera's ray starts on its near plane";
    overlay->SetCount(3);
    // The burst receives the same world point as the conversion above, so the two results can be
    // compared.
    overlay->RewardCoins({0.f, 0.f, 10.f}, 4, nullptr);
    const auto bursts = overlay->GetComponentsInChildren<CurrencyExplosion>();
    ASSERT_EQ(bursts.size(), 1u) << "the burst starts beside the counter";
    // The burst has to stand at the converted point on the canvas, about 100 units from the world
    // position passed in.
    EXPECT_NEAR(glm::distance(bursts[0]->transform().position(), onCanvas), 0.f, 1e-3f);
}

}  // namespace
