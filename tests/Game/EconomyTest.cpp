// The economy as a player meets it: the castle's income on the human's turns, the mine's and the
// lookout's captures, the counters following the wallet, and a tech-up picked when science reaches
// its cost, which upgrades the human's units on the board and every later recruit.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Config/GameVars.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/UI/CurrencyCounterNew.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/Units/Unit.h"
#include "tests/Game/GamePlay.h"
#include "tests/Support/EngineTest.h"

namespace game_test {
namespace {

using Quarn::Kolvane::EconomyManager;
using Quarn::Kolvane::Unit;
using Quarn::Kolvane::UI::CurrencyCounterNew;
using Quarn::Kolvane::UI::TechUpOverlay;
using testing_support::kFrame;

// Plays whole games through GameHarness and checks them against three sources: the wallet
// singleton, the recorded events and the live objects of the level and its panel. Payments land
// some time after the event that causes them, so the tests wait with RunUntil for a state, under a
// limit in seconds, and then check the exact sums. The helpers read the current state at each
// call, which lets them serve as wait conditions. Each test boots its own game before it touches
// the wallet.
const HexCoord kMine(-2, 0, 2);
// A neighbour of the mine: the two coordinates differ by (1, 0, -1), one hex step.
const HexCoord kLookout(-1, 0, 1);

EconomyManager& Wallet() { return *EconomyManager::Instance(); }
int Science() { return Wallet().Get(Wallet().Science()).Amount; }
int Gold() { return Wallet().Get(Wallet().Gold()).Amount; }

// The human's units of one type on the board.
int HumanUnits(const GameHarness& game, const std::string& id) {
    const auto units = game.CurrentLevel()->GetComponentsInChildren<Unit>();
    return static_cast<int>(std::ranges::count_if(units, [&](const Unit* u) {
        // Ids are compared whole, so "sword" does not count "sword_up". Units already marked for
        // destruction are left out although the level may still list them.
        return u->Id() == id && u->OwnedBy() == PlayerId::Human && !u->gameObject().IsPendingDestroy();
    }));
}

// Waits for the human's pick and taps the tile at `coord`; false when it is not offered.
bool TakeWhenOffered(GameHarness& game, const HexCoord& coord) {
    // The null test must stay ahead of ShowsHint, which takes the tile by reference.
    const auto offered = [&] {
        const Tile* tile = game.TileAt(coord);
        return HumansTurnIsOpen(game) && tile && GameHarness::ShowsHint(*tile);
    };
    return game.RunUntil(offered, 10.f) && game.TapTile(coord);
}

int HumanTurnStarts(const GameHarness& game) {
    return static_cast<int>(
        std::ranges::count_if(game.RecordsOf("TurnStart"), [](const auto& r) { return r.player == PlayerId::Human; }));
}

// Runs until the human's next turn has started.
bool RunToNextHumanTurn(GameHarness& game) {
    // Taken before the wait, so a turn that is already open does not end it: called during the
    // human's second turn, it waits for a count of 3.
    const int humanTurns = HumanTurnStarts(game);
    return game.RunUntil([&] { return HumanTurnStarts(game) > humanTurns; }, 20.f);
}

// Needs the ingame panel to be current and `name` to be one of its counters, as no step of the
// lookup tests for null. "Gold" reads the label at Counters/Gold/Amount.
std::string CounterText(const GameHarness& game, const std::string& name) {
    const auto* panel = game.Panels()->GetCurrentPanelAs<IngamePanel>();
    return panel->transform().Find("Counters/" + name + "/Amount")->gameObject().GetComponent<engine::Label>()->text();
}

bool CountersDone(const GameHarness& game) {
    const auto* panel = game.Panels()->GetCurrentPanelAs<IngamePanel>();
    for (const auto* counter : panel->GetComponentsInChildren<CurrencyCounterNew>())
        if (!counter->Completed()) return false;
    return true;
}

}  // namespace

TEST(Economy, TheCastlePaysOnTheHumansTurnStartsOnlyAndTheCountersFollowTheWallet) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    ASSERT_TRUE(PlayTurns(game, 7)) << game.Problems();
    const int humanTurns = HumanTurnStarts(game);
    ASSERT_GE(humanTurns, 2);
    // With seven human starts out of seven, nothing would tell pay on the human's turns from pay
    // on every turn.
    ASSERT_LT(humanTurns, 7);
    // PlayTurns returns as soon as the seventh turn starts, so pay may still be on its way. Three
    // human turns must bring 2 * 3 = 6 science.
    ASSERT_TRUE(game.RunUntil([&] { return Science() == 2 * humanTurns && CountersDone(game); }, 3.f))
        << "only the human's castle pays science, and only on the human's turns: " << Science();
    // A further second gives any surplus credit time to land and break the equality below.
    game.RunFor(1.f);
    EXPECT_EQ(Science(), 2 * humanTurns);
    // A lower bound, because a mine taken along the way pays on top of the castle's 5 a turn.
    EXPECT_GE(Gold(), 5 * humanTurns);
    EXPECT_EQ(CounterText(game, "Gold"), std::to_string(Gold()));
    EXPECT_EQ(CounterText(game, "Science"), std::to_string(Science()));
    // Holds while the wallet starts empty and nothing is spent: 15 gold and 6 science need 21
    // records.
    EXPECT_EQ(game.Count("WalletChanged"), Gold() + Science()) << "one credit of 1 per landing icon";
    EXPECT_EQ(game.Problems(), "");
}

TEST(Economy, TakingTheMinePaysItsGoldAndTakingTheLookoutClearsTheWholeFog) {
    GameHarness game;
    ASSERT_TRUE(BootAndPlay(game));
    // The first turn's pay must be in before goldBefore is read, or the exact sums below would be
    // off.
    ASSERT_TRUE(game.RunUntil([&] { return CountersDone(game); }, 3.f));
    const int goldBefore = Gold();
    ASSERT_TRUE(TakeWhenOffered(game, kMine));
    ASSERT_TRUE(game.RunUntil([&] { return Gold() == goldBefore + 10; }, 3.f)) << "the mine's 10 gold lands";
    EXPECT_EQ(CounterText(game, "Gold"), std::to_string(goldBefore + 10));

    ASSERT_TRUE(RunToNextHumanTurn(game));
    // The 10 for the capture is paid once; the turn adds 5 from the castle and 3 from the mine.
    // From 5 gold the wallet goes to 15 and then to 23.
    EXPECT_TRUE(game.RunUntil([&] { return Gold() == goldBefore + 10 + 5 + 3; }, 3.f))
        << "castle and mine pay at the turn start: " << Gold();
    const auto activeFog = [&] {
        return std::ranges::count_if(game.CurrentLevel()->Fogs(), [](const auto& entry) { return entry.second->IsActive(); });
    };
    // Some fog must be left at this point, or the zero after the lookout would prove nothing.
    ASSERT_GT(activeFog(), 0);
    ASSERT_TRUE(TakeWhenOffered(game, kLookout));
    EXPECT_TRUE(game.RunUntil([&] { return activeFog() == 0; }, 5.f));
    EXPECT_EQ(game.Problems(), "");
}

TEST(Economy, ScienceReachingTheCostOpensTheTechUpAndACardUpgradesTheHumansUnitsAndLaterRecruits) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    const int cost = ::CurrentGameVars()->TechUpCost;
    // Leaves exactly one castle payment of 2 to go: for a cost of 10, 8 are added here and the
    // first turn after Play brings the rest.
    Wallet().Add(Wallet().Science(), cost - 2);
    EXPECT_FALSE(game.Panels()->IsOverlayActive<TechUpOverlay>()) << "below the cost";
    const int swordsmen = HumanUnits(game, "sword");
    ASSERT_GE(swordsmen, 2) << "the level gives the human swordsmen";
    ASSERT_TRUE(game.ClickButtonOf<IngamePanel>());
    ASSERT_TRUE(game.RunUntil([&] { return game.Panels()->IsOverlayActive<TechUpOverlay>(); }, 3.f))
        << "the castle's science reaches the cost";
    EXPECT_EQ(Science(), cost);

    ASSERT_TRUE(game.ClickButtonOf<TechUpOverlay>());  // the first card: swordsmen to upgraded swordsmen
    ASSERT_EQ(game.Count("TechUp"), 1);
    EXPECT_FALSE(game.Panels()->IsOverlayActive<TechUpOverlay>());
    EXPECT_EQ(Science(), cost) << "nothing is spent";
    const float pickedAt = game.RecordsOf("TechUp").front().time;
    std::vector<float> upgradedAt;
    ASSERT_TRUE(game.RunUntil([&] {
        // Runs at each check of the wait and notes one time per newly seen unit; two that appear
        // together get the same time. Counting before the TechUpComplete test keeps a unit that
        // arrives with that event.
        while (static_cast<int>(upgradedAt.size()) < HumanUnits(game, "sword_up"))
            upgradedAt.push_back(engine::Time::time() - pickedAt);
        return game.Count("TechUpComplete") == 1;
    }, 3.f));
    ASSERT_EQ(static_cast<int>(upgradedAt.size()), swordsmen);
    // Units change one after another, 0.1 s apart: unit 0 at 0.3 s after the pick, unit 1 at 0.4
    // s, unit 2 at 0.5 s, each within four frames.
    for (std::size_t i = 0; i < upgradedAt.size(); ++i)
        // Seen once the new unit has started on its tile and taken the human's side.
        EXPECT_NEAR(upgradedAt[i], 0.3f + 0.1f * static_cast<float>(i), 4 * kFrame) << "unit " << i;
    EXPECT_EQ(HumanUnits(game, "sword"), 0);

    const Unit& swordsman = *::CurrentGameVars()->swordsmanPrefab.Get();
    // Asks for the stored upgrade by player and prefab, so no recruit has to be made.
    EXPECT_EQ(SaveManager::Instance()->Main()->GetUpgradedUnitId(PlayerId::Human, swordsman), "sword_up")
        << "later recruits use the upgrade";
    EXPECT_EQ(game.Problems(), "");
}

}  // namespace game_test
