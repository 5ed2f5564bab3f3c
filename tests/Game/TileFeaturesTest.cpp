// The hamlet, the ruins and the simple ruins of the first level as the human meets them: tapping
// their tile, answering their choice overlay, and what the board, the wallet and the turns show after.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/Currency.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/TileEvents/TileEventHamlet.h"
#include "Scripts/TileEvents/TileEventRuins.h"
#include "Scripts/TileEvents/TileEventRuinsSimple.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/UI/TileEventHamletOverlay.h"
#include "Scripts/UI/TileEventRuinsOverlay.h"
#include "Scripts/Units/Unit.h"
#include "tests/Game/GamePlay.h"
#include "tests/Support/EngineTest.h"

namespace game_test {
namespace {

using Quarn::Kolvane::EconomyManager;
using Quarn::Kolvane::TileEvent;
using Quarn::Kolvane::TileEventHamlet;
using Quarn::Kolvane::TileEventRuins;
using Quarn::Kolvane::TileEventRuinsSimple;
using Quarn::Kolvane::Unit;
using Quarn::Kolvane::UI::TechUpOverlay;
using Quarn::Kolvane::UI::TileEventHamletOverlay;
using Quarn::Kolvane::UI::TileEventRuinsOverlay;
using testing_support::kFrame;

// Where the first level puts them, and the free tiles that lead there from the human's start.
const HexCoord kHamlet(-2, 1, 1);
// Cube coordinates: the three numbers of a tile add up to 0, here -2 + 2 + 0, and a neighbour
// differs by 1 in two of them.
const HexCoord kSimpleRuins(-2, 2, 0);
const HexCoord kRuins(-2, 3, -1);
// A path leaves out the start and ends on the feature. Each tile borders the one before, as from
// (-3, 2, 1) to (-2, 2, 0), so that taking one brings the next to the frontier.
const std::vector<HexCoord> kPathToSimpleRuins{HexCoord(-3, 2, 1), kSimpleRuins};
const std::vector<HexCoord> kPathToRuins{HexCoord(-3, 2, 1), HexCoord(-3, 3, 0), kRuins};

template <class Feature>
Feature* FeatureOn(const GameHarness& game, const HexCoord& c) {
    // Null when the tile is bare or carries another kind of feature. The tile itself must exist,
    // as it is dereferenced unchecked.
    return dynamic_cast<Feature*>(game.TileAt(c)->TileObject());
}

// Takes the tile on the human's next pick that hints it; false when no such pick comes.
bool Take(GameHarness& game, const HexCoord& c) {
    // The order matters: the tap is made only once the hint shows, and a timeout returns false
    // without tapping.
    return game.RunUntil([&] { return GameHarness::ShowsHint(*game.TileAt(c)); }, 15.f) && game.TapTile(c);
}

// Takes each tile of the path on one turn of the human's, waiting for each move but the last to end.
bool Walk(GameHarness& game, const std::vector<HexCoord>& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Read before the tap, so that an end which comes while the tile is being taken still
        // counts as new.
        const int ends = game.Count("TurnEnd");
        if (!Take(game, path[i])) return false;
        // The last tile is not waited for because its feature holds the move open until the player
        // chooses, and waiting here would run into the timeout.
        if (i + 1 < path.size() && !game.RunUntil([&] { return game.Count("TurnEnd") > ends; }, 10.f)) return false;
    }
    return true;
}

template <class Overlay>
bool Shows(const GameHarness& game) {
    return game.Panels()->IsOverlayActive<Overlay>();
}

// Asks the current wallet on each call, so one test can compare balances over time. It needs a
// booted game, since Instance() is used unchecked.
int Balance(const Quarn::Base::Runtime::Currency* currency) { return EconomyManager::Instance()->Get(currency).Amount; }

// The level's units that are not in `known`.
std::vector<Unit*> NewUnits(const GameHarness& game, const std::vector<Unit*>& known) {
    // Units are compared by address alone. Those in `known` are never dereferenced, so the list
    // may hold units that have died since.
    std::vector<Unit*> units = game.CurrentLevel()->GetComponentsInChildren<Unit>();
    std::erase_if(units, [&](Unit* u) { return std::ranges::find(known, u) != known.end(); });
    return units;
}

// Leaves out the height, so a unit standing higher or lower than the hamlet is measured along the
// board.
float GroundDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(TileFeatures, TheHamletRecruitsThePickedTypeAsUpgradedNextToItAtEachOfTheHumansTurnStarts) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    TileEventHamlet* hamlet = FeatureOn<TileEventHamlet>(game, kHamlet);
    ASSERT_NE(hamlet, nullptr);
    const auto* sprite = hamlet->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(Take(game, kHamlet));
    ASSERT_TRUE(game.RunUntil([&] { return Shows<TileEventHamletOverlay>(game); }, 3.f));
    EXPECT_EQ(sprite->sprite().name(), "HamletHuman") << "the human's look as soon as the human takes it";
    game.RunFor(2.f);
    // Two seconds pass with the overlay open. A move that did not wait would have ended by then.
    EXPECT_EQ(game.Count("TurnEnd"), 0) << "the move waits for the pick";
    ASSERT_TRUE(game.Click("Canvas/TileEventHamletOverlay/Swordsman"));
    EXPECT_FALSE(Shows<TileEventHamletOverlay>(game));
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnEnd") == 1; }, 3.f));

    // Each later turn start of the human adds one swordsman, then (once the save records the human's
    // upgrade of swordsmen) one upgraded swordsman.
    for (const char* expected : {"sword", "sword", "sword_up"}) {
        SCOPED_TRACE(expected);
        if (std::string(expected) == "sword_up") {
            const GameVars& vars = *CurrentGameVars();
            // Recorded before the third turn start only, so the first two rounds show the plain
            // unit and the third shows that the upgrade is looked up at each spawn, not fixed at
            // the pick.
            SaveManager::Instance()->Main()->AddToUpgradedUnits(*vars.swordsmanPrefab.Get(), *vars.swordsmanUpPrefab.Get());
        }
        // Both counters are read before the turn start that is waited for, since the checks below
        // compare against them.
        const int spawnLines = game.Log().Count(engine::LogLevel::Info, "HAMLET spawn Sword");
        const int starts = game.Count("TurnStart");
        // A new turn start is not enough by itself: the open turn must also be the human's.
        ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnStart") > starts && HumansTurnIsOpen(game); }, 10.f));
        // Taken as soon as the turn opens, before the recruit appears. Any later, the recruit
        // would count as known and the wait below would time out.
        const std::vector<Unit*> before = game.CurrentLevel()->GetComponentsInChildren<Unit>();
        std::vector<Unit*> recruits;
        // The assignment inside the condition keeps the last list, which the checks after the wait
        // then read.
        ASSERT_TRUE(game.RunUntil([&] { return !(recruits = NewUnits(game, before)).empty(); }, 3.f));
        ASSERT_EQ(recruits.size(), 1u);
        EXPECT_EQ(recruits[0]->Id(), expected);
        EXPECT_EQ(recruits[0]->OwnedBy(), PlayerId::Human);
        const float distance = GroundDistance(recruits[0]->transform().position(), hamlet->transform().position());
        // The .05 on either side allows for small shifts from the spawn ring before the position
        // is read.
        EXPECT_GE(distance, TileEventHamlet::MinSpawnRadius - 0.05f);
        EXPECT_LE(distance, TileEventHamlet::MaxSpawnRadius + 0.05f);
        EXPECT_EQ(game.Log().Count(engine::LogLevel::Info, "HAMLET spawn Sword"), spawnLines + 1)
            << "the line names the picked template, also when the unit is its upgrade";
        game.RunFor(1.f);
        EXPECT_EQ(NewUnits(game, before).size(), 1u) << "one unit per turn start";
        // Ends the human's turn. Without a move the next turn start, and with it the next recruit,
        // would not come.
        ASSERT_TRUE(PlayHumanMove(game));
    }
    EXPECT_EQ(game.Problems(), "");
}

struct RuinsCase {
    const char* card;
    bool science;
    int amount;
};

TEST(TileFeatures, TheRuinsPayThePickedCardAsItsIconsLandAndVanish400MsLaterWaitingForATechUpItOpens) {
    // Three turn starts of the castle's science (2 each) come before the ruins: 6 + 6 reaches the cost
    // of 10 and opens a tech-up; gold never does.
    for (const RuinsCase& c : {RuinsCase{"GoldCard", false, 8}, RuinsCase{"ScienceCard", true, 6}}) {
        SCOPED_TRACE(c.card);
        GameHarness game;
        ASSERT_TRUE(BootAndPlay(game));
        TileEventRuins* ruins = FeatureOn<TileEventRuins>(game, kRuins);
        ASSERT_NE(ruins, nullptr);
        ASSERT_TRUE(Walk(game, kPathToRuins));
        ASSERT_TRUE(game.RunUntil([&] { return Shows<TileEventRuinsOverlay>(game); }, 3.f));
        game.RunFor(2.f);  // the turn start's income has landed by now
        // Three tiles are taken but only the first two moves have ended. With the computer's turn
        // after each that makes 4, and the fifth end is the one held back.
        EXPECT_EQ(game.Count("TurnEnd"), 4) << "the move waits for the pick";
        const EconomyManager& wallet = *EconomyManager::Instance();
        const auto* currency = c.science ? wallet.Science() : wallet.Gold();
        // Read after the income has landed. Otherwise that income would mix with the prize and the
        // exact sum below would not be met.
        const int before = Balance(currency);
        ASSERT_TRUE(game.Click(std::string("Canvas/TileEventRuinsOverlay/Cards/") + c.card));
        EXPECT_FALSE(Shows<TileEventRuinsOverlay>(game)) << "hidden once the reward flies";
        float landedAt = 0.f;
        ASSERT_TRUE(game.RunUntil([&] {
            // Zero stands for "not yet", so only the first frame with the full prize is kept. With
            // gold at 5 before, a partial 9 is passed over and 13 sets the time.
            if (landedAt == 0.f && Balance(currency) == before + c.amount) landedAt = engine::Time::time();
            // Gold runs on until the ruins are gone. Science stops earlier, once the prize is in
            // and the tech-up is open, because the ruins stay until that is answered.
            return !ruins->gameObject().activeSelf() || (c.science && Shows<TechUpOverlay>(game) && landedAt > 0.f);
        }, 5.f));
        ASSERT_GT(landedAt, 0.f) << "the whole prize is credited";
        if (c.science) {
            game.RunFor(2.f);
            EXPECT_TRUE(ruins->gameObject().activeSelf()) << "the ruins wait for the tech-up";
            EXPECT_EQ(game.Count("TurnEnd"), 4);
            ASSERT_TRUE(game.ClickButtonOf<TechUpOverlay>());
            // The time comes from the recorded event, not from the clock after the click, so
            // frames spent on the click do not shift the measurement.
            const float pickedAt = game.RecordsOf("TechUp").back().time;
            ASSERT_TRUE(game.RunUntil([&] { return !ruins->gameObject().activeSelf(); }, 3.f));
            // The .4 is the same wait that gold has after landing, and .3 passes before it,
            // counted from the pick. Three frames of slack cover conditions that are checked only
            // once per frame.
            EXPECT_NEAR(engine::Time::time() - pickedAt, 0.3f + 0.4f, 3 * kFrame);
        } else {
            EXPECT_NEAR(engine::Time::time() - landedAt, 0.4f, 3 * kFrame);
        }
        // For science this also checks that picking the tech-up took nothing from the balance.
        EXPECT_EQ(Balance(currency), before + c.amount);
        ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnEnd") == 5; }, 3.f)) << "then the move goes on";
        EXPECT_EQ(game.Problems(), "");
    }
}

TEST(TileFeatures, TheSimpleRuinsWaitForTheTechUpPickAndTheUpgradeThenHideTheirSpriteAndVanish600MsLater) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    TileEventRuinsSimple* ruins = FeatureOn<TileEventRuinsSimple>(game, kSimpleRuins);
    ASSERT_NE(ruins, nullptr);
    const auto* sprite = ruins->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(Walk(game, kPathToSimpleRuins));
    ASSERT_TRUE(game.RunUntil([&] { return Shows<TechUpOverlay>(game); }, 3.f));
    game.RunFor(2.f);
    // One move of the human and one of the computer have ended. The human's second, onto the
    // ruins, is still open.
    EXPECT_EQ(game.Count("TurnEnd"), 2) << "the move waits for the pick";
    ASSERT_TRUE(game.ClickButtonOf<TechUpOverlay>());
    ASSERT_EQ(game.Count("TechUp"), 1);
    ASSERT_TRUE(game.RunUntil([&] { return !sprite->enabled(); }, 3.f));
    // Also guards the next line, where back() needs at least one record.
    ASSERT_EQ(game.Count("TechUpComplete"), 1) << "the sprite goes only once the board has upgraded";
    const float upgradedAt = game.RecordsOf("TechUpComplete").back().time;
    // The feature goes in two stages: its sprite is switched off first, while the object stays
    // active until the delay has run out.
    EXPECT_TRUE(ruins->gameObject().activeSelf());
    ASSERT_TRUE(game.RunUntil([&] { return !ruins->gameObject().activeSelf(); }, 3.f));
    // Measured from the completed upgrade, not from the frame in which the sprite was seen to
    // vanish.
    EXPECT_NEAR(engine::Time::time() - upgradedAt, 0.6f, 3 * kFrame);
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnEnd") == 3; }, 3.f)) << "then the move goes on";
    EXPECT_EQ(game.Problems(), "");
}

TEST(TileFeatures, ARestartDropsAnOpenChoiceSoThatItsButtonsActOnlyOnTheNewLevel) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    ASSERT_TRUE(Take(game, kHamlet));
    ASSERT_TRUE(game.RunUntil([&] { return Shows<TileEventHamletOverlay>(game); }, 3.f));
    // The buttons are used again after the restart, so the test relies on the overlay outliving
    // the level it was opened for.
    const auto& buttons = game.Panels()->GetOverlay<TileEventHamletOverlay>()->ButtonUnitMap();
    ASSERT_EQ(buttons[0].first->onClick().ListenerCount(), 1u) << "the pick listens";

    // Raising the event brings up the end panel without a game being played to its end. The
    // restart itself still goes through that panel's button.
    Quarn::Events::CentralBus::Raise(Quarn::Events::LevelDone(PlayerId::Human));
    game.Panels()->GetCurrentPanel()->GetComponentInChildren<engine::Button>()->OnClick();  // the end panel's button
    game.RunFor(0.1f);  // the old level goes, and the flows of its director with it
    EXPECT_FALSE(Shows<TileEventHamletOverlay>(game));
    // A listener left behind would act for the old hamlet as well when the same button is clicked
    // on the new level.
    for (const auto& [button, unit] : buttons) EXPECT_EQ(button->onClick().ListenerCount(), 0u) << "the old pick is gone";

    ASSERT_TRUE(game.ClickButtonOf<IngamePanel>());
    // Read after the restart, so that only ends on the new level satisfy the wait below.
    const int ends = game.Count("TurnEnd");
    ASSERT_TRUE(Take(game, kHamlet));
    ASSERT_TRUE(game.RunUntil([&] { return Shows<TileEventHamletOverlay>(game); }, 3.f));
    ASSERT_TRUE(game.Click("Canvas/TileEventHamletOverlay/Swordsman"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("TurnEnd") > ends; }, 3.f));
    // The hamlet is looked up again because the earlier one went with its level. Its unit shows
    // that the click reached the new one.
    EXPECT_EQ(FeatureOn<TileEventHamlet>(game, kHamlet)->UnitPrefab()->Id(), "sword");
    EXPECT_EQ(game.Problems(), "");
}

}  // namespace
}  // namespace game_test
