// The level's one fight, played as a player plays it: the human taps an enemy tile next to its
// territory and every owned unit on the board charges into the arena, fights, and the level ends on
// the panel of the side that won. Also the fights that must end however they are set up.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/GameOverPanel.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/Units/Unit.h"
#include "tests/Game/GamePlay.h"

namespace game_test {
namespace {

using Quarn::Kolvane::FightTile;
using Quarn::Kolvane::Unit;

// Edits copies of the level's JSON, starts an attack through the harness and judges the fight by
// the recorded events, their times and the units left in the scene. The helpers split that work:
// one changes the level before the game loads it, the others reduce the live units and the event
// log to something a test can compare. Assets must be changed before the harness is built from
// their options, and each AssetVariant is declared ahead of its harness so that the folder
// outlives the game. The last test plays one set-up twice and compares the traces.
void RemoveUnitsNamed(AssetVariant& assets, const std::string& prefix) {
    assets.Edit("Levels/Level_01", [&](nlohmann::json& level) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& child : level["children"])
            if (!child["name"].get<std::string>().starts_with(prefix)) kept.push_back(child);
        level["children"] = kept;
    });
}

// Searches the whole scene, so units without an owner are included and callers that care must skip
// PlayerId::None. The pointers are good until the game runs on, since a unit may fall in any later
// frame; take a new list after each wait.
std::vector<Unit*> LiveUnits() {
    std::vector<Unit*> units = engine::SceneManager::FindObjectsOfType<Unit>();
    std::erase_if(units, [](const Unit* u) { return u->gameObject().IsPendingDestroy(); });
    return units;
}

// Leaves out turn and wallet records, which are no steps of the fight. A camera change goes in
// under its camera's name, so a transition to "FightCam" reads as "FightCam".
std::vector<std::string> FightSequence(const GameHarness& game) {
    std::vector<std::string> sequence;
    for (const auto& r : game.Records()) {
        if (r.type == "TurnStart" || r.type == "TurnEnd" || r.type == "WalletChanged") continue;
        sequence.push_back(r.type == "CameraTransitionEvent" ? r.camera : r.type);
    }
    return sequence;
}

// Time of the first record whose type or camera is `what`, or -1 when there is none.
float TimeOf(const GameHarness& game, const std::string& what) {
    for (const auto& r : game.Records())
        if (r.type == what || (r.type == "CameraTransitionEvent" && r.camera == what)) return r.time;
    return -1.f;
}

TEST(Fight, AnAttackOnAnEnemyTileRunsTheWholeFightAndEndsOnTheWinnersPanel) {
    AssetVariant assets;
    BorderingEnemy(assets);
    GameHarness game(assets.Options());
    ASSERT_TRUE(Attack(game));
    // Copied now, before the fight runs, and compared with the arena and the fight camera's centre
    // later.
    const glm::vec3 fought = game.TileAt(kEnemyTile)->transform().position();
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("CombatStart") == 1; }, 20.f));
    const std::vector<Unit*> fighters = LiveUnits();
    for (const Unit* unit : fighters) {
        SCOPED_TRACE(unit->gameObject().name());
        EXPECT_NEAR(unit->transform().localScale().x, 0.2f, 1e-3f) << "every unit shrinks for the fight camera";
        // Units without an owner shrink like the rest but take no part, so their place is not
        // checked.
        if (unit->OwnedBy() == PlayerId::None) continue;
        EXPECT_LT(glm::distance(unit->transform().position(), fought), 0.8f) << "owned units stand in the arena";
    }
    EXPECT_EQ(Main::Instance()->Variables()->fightCamCenter->Value().position, fought);

    ASSERT_TRUE(game.RunUntil([&] { return game.Count("LevelDone") == 1; }, 60.f)) << game.Problems();
    EXPECT_EQ(FightSequence(game), (std::vector<std::string>{"ChargeStart", "FightCam", "ChargeComplete", "CombatStart",
                                                             "IngameCam", "CombatEnd", "LevelDone"}));
    EXPECT_EQ(game.RecordsOf("ChargeStart")[0].player, PlayerId::Human);
    const PlayerId winner = game.RecordsOf("LevelDone")[0].player;
    const bool humanWon = winner == PlayerId::Human;
    // The waits between pairs of records, in seconds. From IngameCam to CombatEnd a human win
    // takes 0.4 + 0.2 + 0.2 = 0.8 s, a bot win 0.6 s.
    const struct {
        const char* from;
        const char* to;
        float seconds;
    } gaps[] = {{"ChargeStart", "ChargeComplete", 1.f},  // no arrival before the units start their charge
                {"ChargeComplete", "CombatStart", 0.25f},
                {"IngameCam", "CombatEnd", 0.4f + (humanWon ? 0.2f : 0.f) + 0.2f},
                {"CombatEnd", "LevelDone", 0.5f}};
    for (const auto& gap : gaps) {
        SCOPED_TRACE(std::string(gap.from) + " to " + gap.to);
        const float seconds = TimeOf(game, gap.to) - TimeOf(game, gap.from);
        EXPECT_GE(seconds, gap.seconds - 1e-3f);
        // The charge has no upper limit here, only the least time it must take. Making one side a
        // std::string compares the text; two const char* would compare addresses.
        if (gap.from != std::string("ChargeStart")) {
            // Four frames of slack at 60 a second: the 0.25 s gap may last up to about 0.317 s.
            EXPECT_LE(seconds, gap.seconds + 4.f / 60.f);
        }
    }
    EXPECT_EQ(game.TileAt(kEnemyTile)->OwnedBy(), humanWon ? PlayerId::Human : PlayerId::Bot1);
    EXPECT_TRUE(humanWon ? game.IsCurrent<GameDonePanel>() : game.IsCurrent<GameOverPanel>());
    EXPECT_TRUE(engine::SceneManager::FindObjectsOfType<FightTile>().empty()) << "the arena is gone";
    // A new list, because units in `fighters` may have been destroyed during the fight.
    for (const Unit* unit : LiveUnits()) {
        if (unit->OwnedBy() == PlayerId::None) continue;
        EXPECT_EQ(unit->OwnedBy() == PlayerId::Human, humanWon) << "only the winning side stands";
    }
    // Growing back to full size may take a moment after LevelDone, so the scale is read a second
    // later.
    game.RunFor(1.f);
    for (const Unit* unit : LiveUnits()) EXPECT_NEAR(unit->transform().localScale().x, 1.f, 1e-3f) << "back for the board";
    EXPECT_EQ(game.Problems(), "");
}

// Fights whose set-up could leave a wait open: each one ends with LevelDone and its panel.
TEST(Fight, FightsThatCouldHangAllEnd) {
    // Each case edits its own fresh copy of the assets. Where bot units are moved, BorderingEnemy
    // must run while they are still in the level, because LevelChild throws for a missing name.
    const struct {
        const char* name;
        std::function<void(AssetVariant&)> set;
        PlayerId winner;  // None: either side may win
    } cases[] = {
        {"the bot side has no unit", [](AssetVariant& a) { BorderingEnemy(a, false), RemoveUnitsNamed(a, "Unit_Bot_"); },
         PlayerId::Human},
        {"the human side has no unit", [](AssetVariant& a) { BorderingEnemy(a), RemoveUnitsNamed(a, "Unit_Human_"); },
         PlayerId::Bot1},
        {"more ranged units than ranged slots",
         [](AssetVariant& a) {
             BorderingEnemy(a);
             a.Edit("Levels/Level_01", [](nlohmann::json& level) {
                 // Lays 26 archers out in rows of seven, 0.1 apart: i = 25 is column 25 % 7 = 4
                 // and row 25 / 7 = 3, so x = -5.9 and z = 0.
                 for (int i = 0; i < 26; ++i)
                     PlaceUnit(level, "Unit_Human_Extra_" + std::to_string(i), "Units/Bow",
                               {-6.3f + 0.1f * static_cast<float>(i % 7), 0.f, -0.3f + 0.1f * static_cast<float>(i / 7)});
             });
         },
         PlayerId::Human},
        {"bot units walled off in their own territory", [](AssetVariant& a) { BorderingEnemy(a, false); }, PlayerId::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetVariant assets;
        c.set(assets);
        GameHarness game(assets.Options());
        ASSERT_TRUE(Attack(game));
        // A fight that hangs shows up as a failure after 90 s, and the ASSERT then ends the test,
        // so later cases do not run.
        ASSERT_TRUE(game.RunUntil([&] { return game.Count("LevelDone") == 1; }, 90.f)) << game.Problems();
        const PlayerId winner = game.RecordsOf("LevelDone")[0].player;
        if (c.winner != PlayerId::None) {
            EXPECT_EQ(winner, c.winner);
        }
        EXPECT_TRUE(winner == PlayerId::Human ? game.IsCurrent<GameDonePanel>() : game.IsCurrent<GameOverPanel>());
        EXPECT_EQ(game.Count("CombatEnd"), 1);
        EXPECT_EQ(game.Problems(), "");
    }
}

// What one fight leaves to compare: the records with their frames, each unit's end (the frame it
// went, or its place when the level ended).
struct FightTrace {
    std::vector<std::string> records;
    std::vector<std::string> units;
    friend bool operator==(const FightTrace&, const FightTrace&) = default;
};

// An attack that cannot start gives an empty trace, which the caller must rule out first: two
// empty traces would compare equal.
FightTrace PlayFight() {
    AssetVariant assets;
    BorderingEnemy(assets);
    GameHarness game(assets.Options());
    FightTrace trace;
    if (!Attack(game)) return trace;
    // The name is stored beside the reference because a fallen unit can no longer be asked for it.
    // The Ref tests false once its unit is gone.
    std::vector<std::pair<std::string, engine::Ref<Unit>>> units;
    for (Unit* unit : LiveUnits()) units.emplace_back(unit->gameObject().name(), unit);
    std::vector<std::string> ends(units.size());
    game.RunUntil(
        [&] {
            // The wait condition doubles as a probe. Each end is written once, at the first check
            // that finds the unit gone, and the scan runs before the LevelDone test so that losses
            // seen in the last check are kept.
            for (std::size_t i = 0; i < units.size(); ++i)
                if (ends[i].empty() && !units[i].second) ends[i] = "gone at frame " + std::to_string(engine::Time::frameCount());
            return game.Count("LevelDone") == 1;
        },
        60.f);
    for (const auto& r : game.Records()) trace.records.push_back(r.type + " " + r.camera + " " + std::to_string(r.frame));
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (const Unit* unit = units[i].second.Get()) {
            const glm::vec3 p = unit->transform().position();
            // Places are compared as text with six decimals, so even a small drift between the two
            // fights shows.
            ends[i] = fmt::format("at {:.6f} {:.6f} {:.6f}", p.x, p.y, p.z);
        }
        trace.units.push_back(units[i].first + " " + ends[i]);
    }
    return trace;
}

TEST(Fight, TheSameSeedFightsTheSameFightTwice) {
    const FightTrace first = PlayFight();
    ASSERT_FALSE(first.records.empty());
    // At least one unit must have fallen, or the comparison would cover no frame of a fall.
    EXPECT_GT(std::ranges::count_if(first.units, [](const std::string& u) { return u.find("gone") != std::string::npos; }), 0)
        << "units fell";
    const FightTrace second = PlayFight();
    // Records carry their frame numbers, so the same events one frame later already count as a
    // difference.
    EXPECT_EQ(first.records, second.records);
    EXPECT_EQ(first.units, second.units);
}

}  // namespace
}  // namespace game_test
