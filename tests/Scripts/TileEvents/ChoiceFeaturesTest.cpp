// The hamlet, the ruins and the simple ruins on a small board, with the real feature templates and
// overlays: what computer players get, what the choice overlays answer, where recruits stand, and
// the designer faults the features survive.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/TileEvents/TileEventHamlet.h"
#include "Scripts/TileEvents/TileEventRuins.h"
#include "Scripts/TileEvents/TileEventRuinsSimple.h"
#include "Scripts/UI/IngamePanel.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/UI/TileEventHamletOverlay.h"
#include "Scripts/UI/TileEventRuinsOverlay.h"
#include "tests/Scripts/BoardFixture.h"

namespace choice_features_test {
namespace {

using board_test::Level;
using board_test::Tile;
using Quarn::Base::Runtime::UI::UIManager;
using Quarn::Kolvane::EconomyManager;
using Quarn::Kolvane::TileEvent;
using Quarn::Kolvane::TileEventHamlet;
using Quarn::Kolvane::TileEventRuins;
using Quarn::Kolvane::TileEventRuinsSimple;
using Quarn::Kolvane::Unit;
using Quarn::Kolvane::UI::IngamePanel;
using Quarn::Kolvane::UI::TechUpOverlay;
using Quarn::Kolvane::UI::TileEventCard;
using Quarn::Kolvane::UI::TileEventHamletOverlay;
using Quarn::Kolvane::UI::TileEventRuinsOverlay;

// A board of two tiles: a free one in the centre, where the features are placed, and the human's
// to the north. Besides the board it supplies unit templates, a wallet, the user interface on
// request, and helpers that run an acquisition and note when it has finished.
class ChoiceFeatures : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Five templates are written but only four are passed to the game variables below. The
        // unit "mystery" can therefore be loaded by path but not found by its id.
        for (const char* id : {"sword", "sword_up", "bow", "rifle", "mystery"})
            assets.Write(std::string("Test/Units/") + id, std::string(R"({"name": "Unit_)") + id +
                                                              R"(", "components": [{"type": "Quarn.Kolvane.Unit", "id": ")" + id + R"("}]})");
        CreateMain(false, true, R"("TechUpCost": 10, "swordsmanPrefab": "Test/Units/sword",
            "swordsmanUpPrefab": "Test/Units/sword_up", "archerPrefab": "Test/Units/bow", "riflemanPrefab": "Test/Units/rifle")");
        assets.Write("Test/Wallet", R"({"components": [{"type": "Quarn.Kolvane.EconomyManager", "gold": "Currencies/Gold",
            "science": "Currencies/Science", "token": "Currencies/Token"}]})");
        engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Wallet"));
        level = BuildLevel(At({{HexCoord::Zero, PlayerId::None}, {HexCoord::North, PlayerId::Human}}));
        tile = TileAt(*level, HexCoord::Zero);
        human = Agent(PlayerId::Human)->Config();
        bot = Agent(PlayerId::Bot1)->Config();
    }

    // The panel manager over `catalogue`, with the in-game panel (and its counters) current.
    UIManager* CreatePanels(const std::string& catalogue = "UI/UIElements") {
        assets.Write("Test/Canvas", R"({"name": "Canvas", "components": [{"type": "engine.Canvas"},
            {"type": "engine.RectTransform"}, {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": ")" +
                                        catalogue + R"("}]})");
        auto* ui = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Canvas"))->GetComponent<UIManager>();
        // Lets the panel manager start before a panel is asked of it.
        Step();
        ui->ShowPanel<IngamePanel>();
        return ui;
    }

    // The feature template's object over the free tile, started.
    template <class Feature>
    Feature* Place(const std::string& featureTemplate) {
        auto* feature = engine::Instantiate(engine::AssetDatabase::LoadTemplate(featureTemplate), tile->transform().position(),
                                            glm::quat(1.f, 0.f, 0.f, 0.f), &level->gameObject())
                            ->GetComponent<Feature>();
        Step();
        return feature;
    }

    // Starts the feature's acquisition by `player`, owned by the level as a move's flow is.
    bool& Acquire(TileEvent& feature, PlayerConfig* player) {
        // Cleared before the flow starts, because a flow may finish within Start itself; clearing
        // it afterwards would lose that result.
        acquired = false;
        Start(level, feature.OnAcquired(player, level), acquired);
        // Returns the member itself, not a copy, so the caller can watch it change. A second call
        // reuses the same flag, so only one acquisition can be followed at a time.
        return acquired;
    }

    // Inactive units are left out, as the search skips inactive objects unless told otherwise.
    std::vector<Unit*> Units() const { return level->GetComponentsInChildren<Unit>(); }
    static int Balance(const char* currency) {
        // Any name other than "science" reads the gold balance.
        const EconomyManager& wallet = *EconomyManager::Instance();
        return wallet.Get(std::string(currency) == "science" ? wallet.Science() : wallet.Gold()).Amount;
    }
    static void Click(const engine::Ref<engine::Button>& button) { button->OnClick(); }
    // The task's result into `out` (which outlives it).
    template <class T>
    static engine::Task<> Into(T& out, engine::Task<T> task) {
        // The task is a parameter by value, so it lives in this coroutine for as long as it is
        // awaited.
        out = co_await std::move(task);
    }

    Level* level = nullptr;
    Tile* tile = nullptr;
    PlayerConfig* human = nullptr;
    PlayerConfig* bot = nullptr;
    bool acquired = false;
};

TEST_F(ChoiceFeatures, AComputerPlayersCaptureOpensNothingAndRecruitsNothingWhileTheRuinsVanishAtOnce) {
    const struct {
        const char* feature;
        bool vanishes;
    } cases[] = {{"TileEvents/Hamlet", false}, {"TileEvents/Ruins", true}, {"TileEvents/SimpleRuins", true}};
    UIManager* ui = CreatePanels();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feature);
        auto* feature = Place<TileEvent>(c.feature);
        const auto* sprite = feature->GetComponentInChildren<engine::SpriteRenderer>();
        // A copy of the look before the capture, to show that a computer player's capture does not
        // change the picture.
        const engine::Sprite look = sprite->sprite();
        // The flag is read with no frame run after the start, so it is true only if the whole flow
        // ended within the call.
        EXPECT_TRUE(Acquire(*feature, bot)) << "the move goes on without a frame's delay";
        EXPECT_EQ(feature->gameObject().activeSelf(), !c.vanishes);
        EXPECT_EQ(sprite->sprite(), look);
        for (bool shown : {ui->IsOverlayActive<TileEventHamletOverlay>(), ui->IsOverlayActive<TileEventRuinsOverlay>(),
                           ui->IsOverlayActive<TechUpOverlay>()})
            EXPECT_FALSE(shown);
        const std::size_t units = Units().size();
        // The human's turn is announced here, yet it brings no unit, because the capture was made
        // by a computer player.
        feature->OnTurnStarted(human);
        RunFor(0.5f);
        EXPECT_EQ(Units().size(), units) << "a hamlet taken by a computer player never recruits";
        // Clears the tile, so that the next feature stands there alone and its units are counted
        // from a fresh start.
        engine::Destroy(&feature->gameObject());
        Step();
    }
    EXPECT_EQ(EconomyManager::Instance()->Get(EconomyManager::Instance()->Gold()).Amount, 0);
}

TEST_F(ChoiceFeatures, TheHamletRecruitsBetweenTheTwoRadiiFromItAndFallsBackToThePickedTypeForAnUnknownUpgrade) {
    UIManager* ui = CreatePanels();
    auto* hamlet = Place<TileEventHamlet>("TileEvents/Hamlet");
    const bool& picked = Acquire(*hamlet, human);
    const TileEventHamletOverlay* overlay = ui->GetOverlay<TileEventHamletOverlay>();
    ASSERT_NE(overlay, nullptr);
    // The map's order matters: entry 1 is expected to hold the sword template, which the check of
    // the picked unit confirms.
    Click(overlay->ButtonUnitMap()[1].first);  // the swordsman
    Click(overlay->ButtonUnitMap()[0].first);  // a later click changes nothing
    ASSERT_TRUE(RunUntil([&] { return picked; }, 1.f));
    ASSERT_EQ(hamlet->UnitPrefab()->Id(), "sword");
    // The acquisition is run without the move around it, so the test hands over the tile itself.
    tile->SetOwner(Agent(PlayerId::Human));

    engine::LogCapture log;
    // Twenty recruits check the two radii at many positions instead of one.
    for (int turn = 0; turn < 20; ++turn) {
        const std::vector<Unit*> before = Units();
        hamlet->OnTurnStarted(human);
        std::vector<Unit*> made = Units();
        // Removing the units that were there before leaves just the new one, wherever it stands in
        // the hierarchy.
        std::erase_if(made, [&](Unit* u) { return std::ranges::find(before, u) != before.end(); });
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->Id(), "sword");
        EXPECT_EQ(made[0]->OwnedBy(), PlayerId::Human);
        const glm::vec3 offset = made[0]->transform().position() - hamlet->transform().position();
        // Only the distance along the ground counts; a difference in height is ignored.
        const float distance = std::hypot(offset.x, offset.z);
        EXPECT_GE(distance, TileEventHamlet::MinSpawnRadius - 1e-4f);
        EXPECT_LE(distance, TileEventHamlet::MaxSpawnRadius + 1e-4f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "HAMLET spawn Sword"), 20) << "named after the picked template";

    // Records "mystery" as the upgrade of the sword. Its id has no template in the game variables,
    // so the next recruit is a plain sword and a single warning is logged.
    SaveManager::Instance()->Main()->AddToUpgradedUnits(*engine::Prefab<Unit>::Load("Test/Units/sword").Get(),
                                                       *engine::Prefab<Unit>::Load("Test/Units/mystery").Get());
    const std::size_t units = Units().size();
    hamlet->OnTurnStarted(human);
    ASSERT_EQ(Units().size(), units + 1);
    EXPECT_EQ(Units().back()->Id(), "sword") << "the game variables know no \"mystery\"";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No unit template for the unit id \"mystery\""), 1);
}

TEST_F(ChoiceFeatures, EachChoiceAnswersItsFirstClickOnlyAndTheNextPickStartsFresh) {
    UIManager* ui = CreatePanels();
    auto* first = ui->ShowOverlay<TileEventHamletOverlay>();
    auto* ruinsOverlay = ui->ShowOverlay<TileEventRuinsOverlay>();
    ASSERT_EQ(ruinsOverlay->Cards().size(), 3u);
    const auto& buttons = first->ButtonUnitMap();
    // The first round clicks button 0 and then 1, the second 1 and then 0, so each button is once
    // the valid click and once the late one.
    for (int pick = 0; pick < 2; ++pick) {
        SCOPED_TRACE(pick);
        // New results for each round, so that a value left from the first pick cannot satisfy the
        // second. They stay alive until both flows have written to them.
        engine::Prefab<Unit> unit;
        Quarn::Base::Runtime::CurrencyAmount reward;
        bool unitPicked = false, rewardPicked = false;
        Start(first, Into(unit, first->PickUnitType()), unitPicked);
        Start(ruinsOverlay, Into(reward, ruinsOverlay->PickReward()), rewardPicked);
        Click(buttons[pick].first);
        // Both clicks fall before the next frame, so the choice has to be settled by the first
        // click itself and not by a later check.
        Click(buttons[1 - pick].first);
        ruinsOverlay->Cards()[1]->HandleClick();  // the science card
        ruinsOverlay->Cards()[0]->HandleClick();
        ASSERT_TRUE(RunUntil([&] { return unitPicked && rewardPicked; }, 1.f));
        EXPECT_EQ(unit, buttons[pick].second);
        EXPECT_EQ(reward.Currency, EconomyManager::Instance()->Science());
        EXPECT_EQ(reward.Amount, 6);
        // A listener that stayed behind would also hear the clicks of the next round.
        EXPECT_EQ(buttons[0].first->onClick().ListenerCount(), 0u) << "the pick's listeners are gone";
        for (const auto& card : ruinsOverlay->Cards()) EXPECT_EQ(card->Clicked().ListenerCount(), 0u);
    }
}

// A ruins overlay of test cards, in a catalogue without the tech-up overlay.
class RuinsCards : public ChoiceFeatures {
protected:
    void SetUp() override {
        ChoiceFeatures::SetUp();
        std::string cards;
        // Each pair is a card's name and the text of its prize component. The text starts with a
        // comma because it is appended to the card's component list, so "Plain" with no text still
        // gives a valid list.
        for (const auto& [name, prize] : std::vector<std::pair<std::string, std::string>>{
                 {"Gold", R"(, {"type": "Quarn.Kolvane.TileEventPrizeCurrency", "currency": "Currencies/Gold", "amount": 8})"},
                 {"Science", R"(, {"type": "Quarn.Kolvane.TileEventPrizeCurrency", "currency": "Currencies/Science", "amount": 12})"},
                 {"Bare", R"(, {"type": "Quarn.Kolvane.TileEventPrize"})"},
                 {"Plain", ""},
                 {"Zero", R"(, {"type": "Quarn.Kolvane.TileEventPrizeCurrency", "currency": "Currencies/Gold", "amount": 0})"},
                 {"Token", R"(, {"type": "Quarn.Kolvane.TileEventPrizeCurrency", "currency": "Currencies/Token", "amount": 5})"}})
            cards += std::string(cards.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "components": [{"type": "engine.RectTransform"},
                {"type": "engine.Button"}, {"type": "Quarn.Kolvane.UI.TileEventCard", "button": ")" + name + "\"}" + prize + "]}";
        // The overlay's template is inactive, so it stays hidden until it is shown.
        assets.Write("Test/RuinsOverlay", R"({"name": "RuinsOverlay", "active": false, "components": [
            {"type": "engine.RectTransform"}, {"type": "Quarn.Kolvane.UI.TileEventRuinsOverlay"}], "children": [)" + cards + "]}");
        assets.Write("Test/UIElements", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection", "panels": [
            "UI/Panels/IngamePanel", "UI/Panels/ResourceMoveOverlay", "Test/RuinsOverlay"]})");
        // Comes last, because the panel manager reads the catalogue and the overlay written above.
        ui = CreatePanels("Test/UIElements");
    }

    TileEventCard* Card(const std::string& name) const {
        for (const auto& card : ui->GetOverlay<TileEventRuinsOverlay>()->Cards())
            if (card->gameObject().name() == name) return card.Get();
        // Throwing stops the test with the missing name, where a null result would crash at the
        // click.
        throw std::runtime_error("no card " + name);
    }

    UIManager* ui = nullptr;
};

TEST_F(RuinsCards, ACardPaysItsCurrencyPrizeAndAnyOtherCardOneGold) {
    auto* overlay = ui->ShowOverlay<TileEventRuinsOverlay>();
    const struct {
        const char* card;
        const char* currency;
        int amount;
    } cases[] = {{"Gold", "gold", 8}, {"Science", "science", 12}, {"Bare", "gold", 1}, {"Plain", "gold", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Quarn::Base::Runtime::CurrencyAmount reward;
        bool done = false;
        // One overlay serves all the cases, so each needs a new pick, started before its card is
        // clicked.
        Start(overlay, Into(reward, overlay->PickReward()), done);
        Card(c.card)->HandleClick();
        ASSERT_TRUE(RunUntil([&] { return done; }, 1.f));
        const EconomyManager& wallet = *EconomyManager::Instance();
        EXPECT_EQ(reward.Currency, std::string(c.currency) == "gold" ? wallet.Gold() : wallet.Science());
        EXPECT_EQ(reward.Amount, c.amount);
    }
}

// Rewards that cannot fly or wait as designed: the ruins still vanish and the move goes on.
TEST_F(RuinsCards, RewardsWithoutIconsCounterOrTechUpOverlayEndTheFlowWithoutWaitingForThem) {
    // The wallet is not reset between cases, so their order matters: the science case comes last
    // and raises the balance from 0 to 12. That is above the tech-up cost of 10, which is why only
    // this case asks for the overlay that the catalogue lacks.
    const struct {
        const char* card;
        int vanishMs;         // after the pick, or after the last icon landed
        const char* error;    // logged, or empty
        int science;          // the balance afterwards
    } cases[] = {{"Zero", TileEventRuins::VanishDelayMs, "", 0},
                 {"Token", 0, "", 0},
                 {"Science", TileEventRuins::VanishDelayMs, "no Quarn.Kolvane.UI.TechUpOverlay", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        engine::LogCapture log;
        auto* ruins = Place<TileEventRuins>("TileEvents/Ruins");
        const int gold = Balance("gold");
        const bool& done = Acquire(*ruins, human);
        ASSERT_TRUE(ui->IsOverlayActive<TileEventRuinsOverlay>());
        Card(c.card)->HandleClick();
        Step();
        // The choice closes within a frame of the click, before the reward has been paid out.
        EXPECT_FALSE(ui->IsOverlayActive<TileEventRuinsOverlay>());
        float paidAt = engine::Time::time();
        ASSERT_TRUE(RunUntil([&] {
            // Moves forward each frame until the science has arrived, so it ends at the last
            // icon's landing. Where 0 science is expected it never moves, and the delay is
            // measured from the pick.
            if (Balance("science") < c.science) paidAt = engine::Time::time();
            return done;
        }, 3.f));
        EXPECT_FALSE(ruins->gameObject().activeSelf());
        // Two frames are allowed because both the payment and the end of the flow are noticed only
        // at frame ends.
        EXPECT_NEAR(engine::Time::time() - paidAt, c.vanishMs / 1000.f, 2 * testing_support::kFrame);
        EXPECT_EQ(Balance("gold"), gold) << "nothing paid in gold";
        EXPECT_EQ(Balance("science"), c.science);
        // A case that names an error expects it exactly once, the others not at all.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), *c.error ? 1 : 0) << "errors: " << log.Count(engine::LogLevel::Error);
        engine::Destroy(&ruins->gameObject());
        Step();
    }
}

TEST_F(RuinsCards, WithoutATechUpOverlayTheSimpleRuinsLogItAndVanishWithoutWaiting) {
    engine::LogCapture log;
    auto* ruins = Place<TileEventRuinsSimple>("TileEvents/SimpleRuins");
    const bool& done = Acquire(*ruins, human);
    // Checked before any frame runs, so the missing overlay has to be reported within the start of
    // the acquisition.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Quarn.Kolvane.UI.TechUpOverlay does not exist"), 1);
    ASSERT_TRUE(RunUntil([&] { return done; }, 2.f));
    EXPECT_FALSE(ruins->gameObject().activeSelf());
    // Both events of a tech-up are raised after the flow has ended. A listener left behind would
    // mark the acquisition as completed.
    Quarn::Events::CentralBus::Raise(Quarn::Events::TechUp(PlayerId::Human, "sword", {}));
    Quarn::Events::CentralBus::Raise(Quarn::Events::TechUpComplete());
    EXPECT_FALSE(ruins->AcquiredCompleted()) << "listening ended with the flow";
}

}  // namespace
}  // namespace choice_features_test
