// The in-game panel: the counter a payment flies to, the turn banner while the panel is shown, and
// the play button that hides itself when clicked.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/Currency.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/ICurrencyReceiver.h"
#include "Scripts/UI/IngamePanel.h"
#include "Scripts/UI/UIResource.h"
#include "tests/Scripts/UI/PanelFixture.h"

using Quarn::Base::Runtime::Currency;
using Quarn::Base::Runtime::CurrencyAmount;
using Quarn::Base::Runtime::UI::IResource;
using Quarn::Base::Runtime::UI::IResourceReceiver;
using Quarn::Events::CentralBus;
using Quarn::Events::TurnEnd;
using Quarn::Events::TurnStart;
using Quarn::Kolvane::UI::ICurrencyReceiver;
using Quarn::Kolvane::UI::IngamePanel;

namespace {

// A counter of one currency that receives nothing: all the panel asks of it is its currency.
class FakeCounter final : public engine::Component, public ICurrencyReceiver {
public:
    const Currency* GetCurrency() const override { return currency; }
    glm::vec3 GetTargetPosition() const override { return glm::vec3(0.f); }
    void OnStart(const IResource&, int) override {}
    void OnReceive() override {}
    void OnComplete() override {}
    std::function<void()> OnCompleteCallback() const override { return {}; }
    void SetOnCompleteCallback(std::function<void()>) override {}
    bool Completed() const override { return true; }
    void SetCompleted(bool) override {}

    // Binds the JSON key "currency" to the member, so the templates written below can point a
    // counter at a Currency asset by its path.
    static void Fields(engine::FieldList<FakeCounter>& f) { f("currency", &FakeCounter::currency); }

private:
    const Currency* currency = nullptr;
};

// The static helpers reach the panel's objects by their path in the template. Child throws with
// the path when nothing is found there, so an object missing from the template fails the test by
// name.
class IngamePanelTest : public PanelFixture {
protected:
    // This hides the fixture's static function of the same name, so the base version has to be
    // called here or the game's own classes stay unregistered. FakeCounter must be registered
    // before a template that names it is loaded.
    static void SetUpTestSuite() {
        PanelFixture::SetUpTestSuite();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, FakeCounter);
    }
    IngamePanel* ShowIngame(UIManager* manager) { return manager->ShowPanel<IngamePanel>(); }
    static engine::SceneObject& Banner(const IngamePanel* panel) { return Child(*panel, "Banner"); }
    static engine::SceneObject& PlayButton(const IngamePanel* panel) { return Child(*panel, "PlayButton"); }
    static std::string BannerText(const IngamePanel* panel) {
        return Child(*panel, "Banner/Text").GetComponent<engine::Label>()->text();
    }
    static std::string BannerState(const IngamePanel* panel) {
        return Banner(panel).GetComponent<engine::Animator>()->CurrentState();
    }
    static PlayerConfig* Player(const char* path) { return engine::AssetDatabase::Load<PlayerConfig>(path); }
};

TEST_F(IngamePanelTest, APaymentGoesToTheLastCounterOfItsCurrencyThatWasActiveWhenThePanelWasCreated) {
    // Counters are added on top of the real panel: two active gold ones with a science one between
    // them, and a third gold one that is inactive while the panel is being created.
    assets.Write("Test/CountingPanel", R"({"base": "UI/Panels/IngamePanel", "children": [{"name": "Counters",
        "children": [
            {"name": "GoldA", "components": [{"type": "FakeCounter", "currency": "Currencies/Gold"}]},
            {"name": "Science", "components": [{"type": "FakeCounter", "currency": "Currencies/Science"}]},
            {"name": "GoldB", "components": [{"type": "FakeCounter", "currency": "Currencies/Gold"}]},
            {"name": "GoldLate", "active": false, "components": [{"type": "FakeCounter", "currency": "Currencies/Gold"}]}
        ]}]})");
    // The catalogue lists the extended template instead of the real panel, so
    // ShowPanel<IngamePanel> creates the one with counters.
    assets.Write("Test/Catalogue", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection",
        "panels": ["Test/CountingPanel"]})");
    IngamePanel* panel = ShowIngame(CreateManager("Test/Catalogue"));
    ASSERT_NE(panel, nullptr);
    // GoldLate is now active and stands last among the gold counters. A panel that searched its
    // counters at payment time would pick it; expecting GoldB below pins the choice to the moment
    // of creation.
    Child(*panel, "Counters/GoldLate").SetActive(true);

    // The return type converts the FakeCounter pointer to its IResourceReceiver base, the type
    // that TryGetResourceReceiver hands back, so the two can be compared directly.
    const auto counter = [&](const char* name) -> IResourceReceiver* {
        return Child(*panel, std::string("Counters/") + name).GetComponent<FakeCounter>();
    };
    const auto currency = [](const char* path) { return engine::AssetDatabase::Load<Currency>(path); };
    const CurrencyAmount gold(currency("Currencies/Gold"), 5), noGold(currency("Currencies/Gold"), 0);
    const CurrencyAmount science(currency("Currencies/Science"), 3), token(currency("Currencies/Token"), 3);
    // An IResource of another class than CurrencyAmount: it has no currency to look up and must be
    // turned down without a failure.
    Quarn::Lumbrel::UIResource notACurrency;
    const struct {
        const char* name;
        const IResource* resource;
        IResourceReceiver* expected;
    } cases[] = {
        {"gold", &gold, counter("GoldB")},
        {"no gold: the amount plays no part", &noGold, counter("GoldB")},
        {"science", &science, counter("Science")},
        {"a currency without a counter", &token, nullptr},
        {"a resource that is no currency amount", &notACurrency, nullptr},
    };
    for (const auto& c : cases) {
        // Starts as a valid but wrong receiver in each case. A failed lookup must therefore write
        // null into it; leaving the argument untouched would show up as GoldA.
        IResourceReceiver* found = counter("GoldA");
        EXPECT_EQ(panel->TryGetResourceReceiver(*c.resource, found), c.expected != nullptr) << c.name;
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST_F(IngamePanelTest, WhileShownTheBannerAnnouncesEveryTurnAndHidesWithThePanel) {
    UIManager* manager = CreateManager();
    IngamePanel* panel = ShowIngame(manager);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Banner(panel).activeSelf());
    EXPECT_TRUE(PlayButton(panel).activeSelf());

    PlayerConfig* bot1 = Player("Players/Bot1");
    // Raise runs the panel's handler at once; the step that follows gives the animator a frame to
    // take up its state before it is read.
    CentralBus::Raise(TurnStart(bot1));
    Step();
    EXPECT_TRUE(Banner(panel).activeSelf());
    EXPECT_EQ(BannerText(panel), "Red turn");
    EXPECT_EQ(Child(*panel, "Banner/Picture").GetComponent<engine::Image>()->sprite(), bot1->Banner());
    EXPECT_EQ(BannerState(panel), "Entering");
    CentralBus::Raise(TurnEnd(bot1));
    Step();
    EXPECT_EQ(BannerState(panel), "Exiting");
    EXPECT_TRUE(Banner(panel).activeSelf()) << "the banner object stays active after a turn end";

    // Showing another panel hides this one. The human's turn raised next must not reach it, so the
    // text is still the one left by Bot1's turn.
    manager->ShowPanel<GameDonePanel>();
    CentralBus::Raise(TurnStart(Player("Players/Human")));
    EXPECT_EQ(BannerText(panel), "Red turn") << "a hidden panel hears no turns";

    // The manager shows the same instance again instead of creating a second one. The banner was
    // still active when the panel was hidden, so finding it inactive here proves the reset.
    ASSERT_EQ(ShowIngame(manager), panel);
    EXPECT_FALSE(Banner(panel).activeSelf());
    EXPECT_TRUE(PlayButton(panel).activeSelf());
    // No step is needed before the check, because the text is set inside the handler and not on a
    // later frame.
    CentralBus::Raise(TurnStart(Player("Players/Human")));
    EXPECT_EQ(BannerText(panel), "Your turn");
}

TEST_F(IngamePanelTest, ShowingThePanelWhileItIsVisibleSubscribesItsHandlersOnce) {
    UIManager* manager = CreateManager();
    IngamePanel* panel = ShowIngame(manager);
    // The second show comes without a hide in between, so a panel that subscribed on each show
    // would now hold its handlers twice.
    ShowIngame(manager);
    EXPECT_EQ(panel->ActiveShowCount(), 1);
    EXPECT_EQ(panel->PlayButtonClicked().ListenerCount(), 1u);
    engine::LogCapture log;
    // The number of logged exceptions stands for the number of subscriptions: a handler subscribed
    // twice would fail twice and log 2.
    CentralBus::Raise(TurnStart(nullptr));  // the banner refuses a missing player: one failure per call
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
}

TEST_F(IngamePanelTest, APlayClickHidesTheButtonAndTheOtherListenersStillHearIt) {
    IngamePanel* panel = ShowIngame(CreateManager());
    int heard = 0;
    // Added after the panel's own listener, giving two in all. The panel's listener removes itself
    // while the click is being delivered, and this one must still be called in that same delivery.
    panel->PlayButtonClicked().AddListener(engine::Delegate<void()>::Function([&] { ++heard; }));
    // The click is queued at the button's place on the screen and handled during the next step, so
    // it takes the way of a real pointer click instead of calling the listeners directly.
    engine::EventSystem::QueueClick(engine::EventSystem::ScreenPointOf(*PlayButton(panel).GetComponent<engine::RectTransform>()));
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(PlayButton(panel).activeSelf());
    EXPECT_EQ(panel->PlayButtonClicked().ListenerCount(), 1u) << "the panel's own listener is gone";
}

}  // namespace
