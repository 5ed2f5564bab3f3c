/*
 * Sends payments through the overlay that flies resource icons to a receiver, and checks how many
 * icons appear, when they spawn, where they land and what stops them. The fixture loads a canvas
 * with its UI manager from JSON and shows the overlay through it. A payment first announces its
 * icon count to the receiver, then spawns icons over a time window, and each icon reports on
 * arrival. The counting receiver inspects the overlay's children during those calls, so order and
 * position are checked at the very moment they matter. Icons of different payments are children of
 * the same overlay.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/Currency.h"
#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Base/Runtime/UI/ResourceMoveOverlay.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::Currency;
using Quarn::Base::Runtime::UI::IResource;
using Quarn::Base::Runtime::UI::ResourceMoveOverlay;
using Quarn::Base::Runtime::UI::UIManager;
using engine::SceneObject;

namespace {

// Counts what arrives, and checks that a landing icon sits on the target.
class CountingReceiver final : public engine::Component, public Quarn::Base::Runtime::UI::IResourceReceiver {
public:
    glm::vec3 GetTargetPosition() const override { return target; }
    void OnStart(const IResource&, int incomingCount) override {
        announced += incomingCount;
        // Taken inside the announcement, so a 0 shows that no icon was spawned before it.
        iconsAtStart = CountIcons();
    }
    void OnReceive() override {
        ++received;
        // An icon that has arrived may remain among the children until it is removed. Those
        // pending destruction are skipped, so one landing is not counted again by the next.
        for (const auto& icon : overlay->gameObject().children())
            if (!icon->IsPendingDestroy() && icon->transform().position() == target) ++landedOnTarget;
    }
    void OnComplete() override {}
    // An empty function, as this receiver has no completion callback to offer.
    std::function<void()> OnCompleteCallback() const override { return {}; }
    void SetOnCompleteCallback(std::function<void()>) override {}
    bool Completed() const override { return received == announced; }
    void SetCompleted(bool) override {}

    // Counts the icons of the whole overlay, not just those bound for this receiver.
    int CountIcons() const {
        int icons = 0;
        for (const auto& child : overlay->gameObject().children())
            if (!child->IsPendingDestroy() && child->name() == "ResourceIcon") ++icons;
        return icons;
    }

    ResourceMoveOverlay* overlay = nullptr;
    // May be changed during a flight, because the overlay asks for it through GetTargetPosition.
    glm::vec3 target{600.f, 1100.f, 0.f};
    int announced = 0;
    int received = 0;
    // Starts at -1 so that a 0 can come only from a real OnStart call.
    int iconsAtStart = -1;
    int landedOnTarget = 0;
};

class ResourceMoveOverlayTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseUIClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());
        assets.Write("Gold", R"({"type": "Quarn.Base.Runtime.Currency", "id": "gold"})");
        assets.Write("Move", R"({"name": "Move", "components": [{"type": "Quarn.Base.Runtime.UI.ResourceMoveOverlay"}]})");
        assets.Write("Catalogue", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection", "panels": ["Move"]})");
        assets.Write("Canvas", R"({"name": "Canvas", "components": [{"type": "engine.Canvas"},
            {"type": "engine.RectTransform"}, {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": "Catalogue"}]})");
        SceneObject* canvas = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Canvas"));
        Step();
        // The overlay is found through the catalogue, so its prefab must be listed there and every
        // file written before this point.
        overlay = canvas->GetComponent<UIManager>()->ShowOverlay<ResourceMoveOverlay>();
        gold = engine::AssetDatabase::Load<Currency>("Gold");
    }

    CountingReceiver* MakeReceiver() {
        auto* receiver = SceneObject::Create("Counter")->AddComponent<CountingReceiver>();
        receiver->overlay = overlay;
        return receiver;
    }

    // The start is already in canvas coordinates, which is what the false flag says; the camera
    // test passes true.
    void Pay(int amount, CountingReceiver* receiver, float window = 0.2f) {
        overlay->MoveResource(gold->CreateAmount(amount), {360.f, 300.f, 0.f}, false, receiver, window);
    }

    testing_support::TempAssets assets;
    ResourceMoveOverlay* overlay = nullptr;
    const Currency* gold = nullptr;
};

TEST_F(ResourceMoveOverlayTest, IconsSpawnOnTheFramesOfTheirWindowAtSixtyFramesASecond) {
    struct Case {
        float window;
        std::vector<int> frames;
    };
    // Ten icons over 0.2 s are 1.2 frames apart, so the numbers run on with one gap at 6. Over 0.3
    // s they are 1.8 apart and the gaps are more frequent.
    for (const Case& c : {Case{0.2f, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}}, Case{0.3f, {0, 1, 3, 5, 7, 8, 10, 12, 14, 16}}}) {
        CountingReceiver* receiver = MakeReceiver();
        Pay(25, receiver, c.window);
        std::vector<int> spawnFrames;
        int icons = 0;
        for (int frame = 0; frame <= 20; ++frame) {
            // Frame 0 is sampled before any step, since the first icon spawns inside MoveResource
            // itself.
            if (frame > 0) Step();
            // Adds the frame once for each new icon. Landings lower the count and would hide later
            // spawns, so this relies on flights that outlast the spawn window.
            for (int now = receiver->CountIcons(); icons < now; ++icons) spawnFrames.push_back(frame);
        }
        EXPECT_EQ(spawnFrames, c.frames) << "window " << c.window;
        EXPECT_EQ(receiver->iconsAtStart, 0) << "announced before the first icon exists";
        // Lets the last flights land, so the next case starts with no icons on the shared overlay.
        RunFor(1.f);
        EXPECT_EQ(receiver->received, 10);
    }
}

TEST_F(ResourceMoveOverlayTest, TheIconCountIsTheAmountBetweenOneAndTen) {
    // Amounts of 0 and -5 still send one icon, and 250 is held to ten.
    for (const auto& [amount, icons] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {-5, 1}, {2, 2}, {10, 10}, {250, 10}}) {
        CountingReceiver* receiver = MakeReceiver();
        Pay(amount, receiver);
        EXPECT_EQ(receiver->announced, icons) << "amount " << amount;
        RunFor(1.f);
        EXPECT_EQ(receiver->received, icons) << "amount " << amount;
        EXPECT_EQ(receiver->CountIcons(), 0);
    }
}

TEST_F(ResourceMoveOverlayTest, EveryIconArrivesAtAnyFrameRateAndTime) {
    struct Case {
        float timeScale;
        float step;
        float seconds;  // of real time
    };
    // At 7 frames a second the six icons take six frames to appear, past their 0.2 s window.
    for (const Case& c : {Case{1.f, 1.f / 60.f, 0.8f}, Case{0.01f, 1.f / 60.f, 0.8f}, Case{1.f, 1.f / 7.f, 1.7f}}) {
        // At a time scale of 0.01 the 0.8 s below are just 0.008 s of game time, so the icons can
        // arrive only if they fly on unscaled time.
        engine::Time::SetTimeScale(c.timeScale);
        CountingReceiver* receiver = MakeReceiver();
        Pay(6, receiver);
        float elapsed = 0.f;
        // Ends at the first step that reaches the limit: 1.7 s at seven frames a second takes 12
        // steps.
        while (elapsed < c.seconds) {
            engine::Runtime::Step(c.step);
            elapsed += c.step;
        }
        EXPECT_EQ(receiver->received, 6) << "time scale " << c.timeScale << ", step " << c.step;
        EXPECT_EQ(receiver->landedOnTarget, 6);
    }
}

TEST_F(ResourceMoveOverlayTest, AMovingTargetIsStillHit) {
    CountingReceiver* receiver = MakeReceiver();
    Pay(3, receiver);
    for (int frame = 0; frame < 60; ++frame) {
        // Moves before each step, 300 units in all. The landing check compares with the target as
        // it is then, so an icon aimed at the old spot would not count.
        receiver->target.x -= 5.f;
        Step();
    }
    EXPECT_EQ(receiver->received, 3);
    EXPECT_EQ(receiver->landedOnTarget, 3);
}

TEST_F(ResourceMoveOverlayTest, TwoPaymentsInOneFrameDeliverTheirOwnCounts) {
    CountingReceiver* first = MakeReceiver();
    CountingReceiver* second = MakeReceiver();
    second->target = {100.f, 1100.f, 0.f};
    Pay(4, first);
    // A different window and target, so mixed-up payments would show in the counts.
    Pay(7, second, 0.3f);
    RunFor(1.f);
    EXPECT_EQ(first->received, 4);
    EXPECT_EQ(second->received, 7);
}

TEST_F(ResourceMoveOverlayTest, IconsPopFromHalfSizeOnTheLayerNamedUI) {
    CountingReceiver* receiver = MakeReceiver();
    Pay(1, receiver);
    // The newest child is the icon just spawned. The reference is used again after 0.25 s, so the
    // icon must still be flying then.
    const SceneObject& icon = *overlay->gameObject().children().back();
    EXPECT_EQ(icon.name(), "ResourceIcon");
    EXPECT_EQ(icon.layer(), 5);
    EXPECT_EQ(icon.transform().localScale(), glm::vec3(0.55f));
    EXPECT_EQ(icon.transform().position(), glm::vec3(360.f, 300.f, 0.f));
    RunFor(0.25f);
    EXPECT_NEAR(icon.transform().localScale().x, 1.175f, 0.02f);
}

TEST_F(ResourceMoveOverlayTest, APaymentWithoutAReceiverIsAnErrorAndShowsNoIcons) {
    engine::LogCapture log;
    overlay->MoveResource(gold->CreateAmount(5), {}, false, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a receiver"));
    // The payment is refused before anything is spawned, so there is nothing to clean up.
    EXPECT_TRUE(overlay->gameObject().children().empty());
}

TEST_F(ResourceMoveOverlayTest, AReceiverDestroyedOnTheWayEndsItsFlights) {
    CountingReceiver* gone = MakeReceiver();
    CountingReceiver* kept = MakeReceiver();
    Pay(5, gone);
    Pay(5, kept);
    // Long enough for icons of both payments to be under way when one receiver goes.
    Step(3);
    engine::Destroy(&gone->gameObject());
    RunFor(1.f);
    EXPECT_EQ(kept->received, 5);
    EXPECT_EQ(kept->CountIcons(), 0) << "the flights of the destroyed receiver took their icons with them";
}

TEST_F(ResourceMoveOverlayTest, HidingTheOverlayCutsEveryPaymentShort) {
    CountingReceiver* receiver = MakeReceiver();
    Pay(10, receiver);
    Step(5);
    overlay->Hide();
    // Gives the icons a frame to be removed before the children are counted.
    Step();
    EXPECT_TRUE(overlay->gameObject().children().empty());
    overlay->Show();
    RunFor(1.f);
    // Showing the overlay again does not resume the old payment: neither the flying icons nor
    // those yet to spawn arrive.
    EXPECT_EQ(receiver->received, 0);
}

TEST_F(ResourceMoveOverlayTest, AWorldStartIsCarriedOntoTheCanvasThroughTheMainCamera) {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMainCamera(true);
    const glm::vec3 world{1.f, 2.f, 10.f};
    // Worked out with the same camera, so the test does not depend on the screen size. The depth
    // is dropped below, as icons lie flat at z = 0.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    overlay->MoveResource(gold->CreateAmount(1), world, true, MakeReceiver());
    EXPECT_EQ(overlay->gameObject().children().back()->transform().position(), glm::vec3(screen.x, screen.y, 0.f));
}

}  // namespace
