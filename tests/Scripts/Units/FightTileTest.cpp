// The fight arena from its real template on a real board: its walls toward the neighbours, the slot
// grid by side and kind, the arrival count, the victor reports and the lists it shares.
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/Units/Unit.h"
#include "tests/Scripts/BoardFixture.h"

namespace units_test {
namespace {

using board_test::BoardFixture;
using Quarn::Events::CentralBus;
using Quarn::Kolvane::FightTile;
using Quarn::Kolvane::Level;
using Quarn::Kolvane::Tile;
using Quarn::Kolvane::Unit;
namespace events = Quarn::Events;

// The grid's row and column of a slot position relative to the arena.
struct Slot {
    // Not limited to the grid's 0 to 11: a row of -1 or 12 means a place just outside it.
    int row, column;
    friend bool operator==(const Slot&, const Slot&) = default;
};
// Lets a failed comparison print the row and column instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Slot& s) { return out << "(row " << s.row << ", column " << s.column << ")"; }

class Arena : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        CreateMain();
        // Sword and bow differ in attack range, which makes the bow the ranged kind. Sword and
        // cyclops share range 0 and differ only in name and id, so the cyclops is not told apart
        // as a special unit by its range.
        for (const auto& [id, range] : {std::pair{"sword", 0}, {"bow", 1}, {"cyclops", 0}})
            assets.Write(std::string("Test/Units/") + id,
                         fmt::format(R"({{"name": "{}", "components": [{{"type": "Quarn.Kolvane.Unit", "id": "{}",
                             "attackRange": {}}}]}})", id, id, range));
        CentralBus::Subscribe<events::ChargeComplete>(CentralBus::Handler<events::ChargeComplete>::Function(
            [this](events::ChargeComplete&) { ++chargeCompletes; }));
    }

    // The fought tile at the origin, owned by `defender`, with the neighbours in direction order.
    FightTile* Place(PlayerId attacker, PlayerId defender, const std::vector<std::pair<HexCoord, PlayerId>>& neighbours = {}) {
        // The fought tile always goes first, at the origin; the neighbours follow in the order
        // given.
        std::vector<std::pair<HexCoord, PlayerId>> tiles{{HexCoord::Zero, defender}};
        tiles.insert(tiles.end(), neighbours.begin(), neighbours.end());
        level = BuildLevel(At(tiles));
        // The walls between the tiles must stand before the arena is initialised, because Init
        // opens some of the neighbours' walls and a later update could not show that.
        level->UpdateWalls();
        fought = TileAt(*level, HexCoord::Zero);
        // Created under the level's object, so destroying the level takes the arena with it; the
        // looping tests rely on that between their cases.
        arena = engine::Instantiate(engine::Prefab<FightTile>::Load("Tiles/FightTile"), fought->transform().position(),
                                    glm::quat(1.f, 0.f, 0.f, 0.f), &level->gameObject());
        // Each victor report is appended to `victors`, so the tests can check how often and in
        // what order reports come, not only the last one.
        arena->Init(*level, *fought, *Agent(attacker), [this](PlayerId victor) { victors.push_back(victor); });
        return arena;
    }

    // Makes the unit under the level but does not register it. The arena learns of it only through
    // GetFreeUnitPosition.
    Unit* MakeUnit(const char* id, PlayerId owner) const {
        Unit* unit = engine::Instantiate(engine::Prefab<Unit>::Load(std::string("Test/Units/") + id), &level->gameObject());
        unit->TrySetOwner(owner);
        return unit;
    }

    // Makes a unit and asks the arena for its slot.
    Slot Register(const char* id, PlayerId owner) { return SlotOf(arena->GetFreeUnitPosition(*MakeUnit(id, owner))); }

    Slot SlotOf(glm::vec3 position) const {
        const glm::vec3 local = position - arena->transform().position();
        EXPECT_NEAR(local.y, 0.f, 1e-6f);
        // The grid starts at -0.4 and its slots are one spacing wide. The first slot's centre is
        // at about -0.3667, which gives 0.0333 * 15 = 0.5 and so index 0. Rounding down with
        // floor, and not by the cast alone, matters outside the grid: -0.5 must become -1, where
        // the cast would give 0.
        const auto index = [](float v) { return static_cast<int>(std::floor((v + 0.4f) / FightTile::SlotSpacing)); };
        return {index(local.z), index(local.x)};
    }

    Level* level = nullptr;
    Tile* fought = nullptr;
    FightTile* arena = nullptr;
    std::vector<PlayerId> victors;
    int chargeCompletes = 0;
};

TEST_F(Arena, TheGridHas144SlotsOneFifteenthApartWithItsKindsByRow) {
    Place(PlayerId::Human, PlayerId::Bot1);
    const FightTile::SlotList& slots = arena->UnitPositions();
    ASSERT_EQ(slots.size(), 144u);
    EXPECT_EQ(slots.front().first - arena->transform().position(), glm::vec3(0.5f / 15.f - 0.4f, 0.f, 0.5f / 15.f - 0.4f));
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const auto& [position, data] = slots[k];
        const Slot slot = SlotOf(position);
        // The list index and the grid place determine each other: k = 29, for example, is row 2,
        // column 5.
        ASSERT_EQ(slot, (Slot{static_cast<int>(k / 12), static_cast<int>(k % 12)})) << "filled row by row, column by column";
        // The outermost row at each end is for special units and the next one in for ranged units.
        // That leaves rows 2 to 9 for melee, 4 * 12 = 48 slots in each half.
        EXPECT_EQ(data.IsSpecialUnit, slot.row == 0 || slot.row == 11);
        EXPECT_EQ(data.IsRanged, slot.row == 1 || slot.row == 10);
        EXPECT_FALSE(data.IsOccupied);
    }
}

// The columns run 5, 6, 4 and so on, away from the middle. Humans fill from row 2 and bots from
// row 9, each kind on its own. Bot1 and Bot2 count as one side, which is why Bot2's sword gets the
// column next to Bot1's.
TEST_F(Arena, EachSideTakesTheRowsAtItsEndByKindFromTheCentreLineOutward) {
    Place(PlayerId::Human, PlayerId::Bot1);
    const struct {
        const char* id;
        PlayerId owner;
        Slot slot;
    } requests[] = {
        {"sword", PlayerId::Human, {2, 5}},  {"sword", PlayerId::Human, {2, 6}},  {"sword", PlayerId::Human, {2, 4}},
        {"sword", PlayerId::Bot1, {9, 5}},   {"sword", PlayerId::Bot2, {9, 6}},   {"bow", PlayerId::Human, {1, 5}},
        {"bow", PlayerId::Bot1, {10, 5}},    {"cyclops", PlayerId::Human, {0, 5}}, {"cyclops", PlayerId::Bot2, {11, 5}},
        {"cyclops", PlayerId::Human, {0, 6}},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(std::string(r.id) + " of " + std::to_string(static_cast<int>(r.owner)));
        EXPECT_EQ(Register(r.id, r.owner), r.slot);
    }
    int occupied = 0;
    for (const auto& [position, data] : arena->UnitPositions()) occupied += data.IsOccupied;
    // All ten requests got a slot of their own, and each one marked it as taken.
    EXPECT_EQ(occupied, 10);
}

TEST_F(Arena, AFullHalfSpillsIntoTheOtherAndAFullKindFightsFromJustOutsideTheGrid) {
    Place(PlayerId::Human, PlayerId::Bot1);
    // Fills rows 2 to 5, the whole human half for melee units. The next one goes to row 6, the
    // nearest row of the other half.
    for (int i = 0; i < 48; ++i) Register("sword", PlayerId::Human);
    EXPECT_EQ(Register("sword", PlayerId::Human).row, 6) << "the 49th human melee unit stands in the bot half";
    // There are only 2 * 12 = 24 special slots, so the bots take their own row and then the human
    // one. Neither side has a special slot left for the requests that follow.
    for (int i = 0; i < 24; ++i) Register("cyclops", PlayerId::Bot1);
    const Slot humanOutside = Register("cyclops", PlayerId::Human);
    const Slot botOutside = Register("cyclops", PlayerId::Bot1);
    EXPECT_EQ(humanOutside.row, -1) << "south of the grid, on the human side";
    EXPECT_EQ(botOutside.row, 12) << "north of the grid, on the bot side";
    EXPECT_NE(Register("cyclops", PlayerId::Bot1), botOutside) << "the next one stands beside it";
}

TEST_F(Arena, ChargeCompleteComesWithTheArrivalOfTheLastRegisteredUnitAndEveryLaterOne) {
    Place(PlayerId::Human, PlayerId::Bot1);
    Register("sword", PlayerId::Human);
    Register("bow", PlayerId::Bot1);
    Register("cyclops", PlayerId::Bot2);
    // Three units are registered, so the first two arrivals raise nothing and the third raises the
    // event. The fourth call raises it again: arrivals are only counted, not matched to units, and
    // the event is not limited to one.
    const int expected[] = {0, 0, 1, 2};
    for (const int count : expected) {
        arena->UnitReachedCombatPosition();
        EXPECT_EQ(chargeCompletes, count);
    }
}

// The charge is watched from the ChargeStart that names this arena, on game time.
TEST_F(Arena, TheRegistrationWindowEndsTheChargeOfSidesWithoutUnitsAndOfUnitsDestroyedOnTheWay) {
    Place(PlayerId::Human, PlayerId::Bot1);
    // Names no arena, so this one must not start its clock. The two seconds waited are longer than
    // the registration window measured below.
    CentralBus::Raise(events::ChargeStart(nullptr, nullptr));
    RunFor(2.f);
    EXPECT_EQ(chargeCompletes, 0) << "another arena's charge";

    CentralBus::Raise(events::ChargeStart(nullptr, arena));
    RunFor(1.f);
    Unit* late = MakeUnit("sword", PlayerId::Human);
    arena->GetFreeUnitPosition(*late);
    Register("bow", PlayerId::Bot1);
    // One arrival for two registered units, so the charge still waits for one of them.
    arena->UnitReachedCombatPosition();
    // Brings the time since the charge started to 1.45 s, just inside the window; the next wait
    // takes it to 1.55 s, just past it.
    RunFor(0.45f);
    EXPECT_EQ(chargeCompletes, 0);
    RunFor(0.1f);
    EXPECT_EQ(chargeCompletes, 0) << "the window is closed but one unit is still on its way";
    // Destroy does not remove the object on the spot. The two steps let it go and give the arena a
    // frame in which to notice.
    engine::Destroy(&late->gameObject());
    Step(2);
    EXPECT_EQ(chargeCompletes, 1) << "a destroyed unit is no longer waited for";
    // A bot's possible targets are the human list, and the destroyed unit was its only entry.
    EXPECT_TRUE(arena->GetPossibleTargets(*MakeUnit("bow", PlayerId::Bot1))->empty());
    EXPECT_EQ(victors, std::vector<PlayerId>{PlayerId::Bot1}) << "its removal left the human side empty";
}

TEST_F(Arena, AChargeThatNeverCompletesEndsAtTheTimeLimit) {
    Place(PlayerId::Human, PlayerId::Bot1);
    CentralBus::Raise(events::ChargeStart(nullptr, arena));
    RunFor(1.f);
    // Registered before the window closes and never reported as arrived, so nothing but the time
    // limit can end this charge.
    Register("sword", PlayerId::Human);
    // One second has already passed, so this wait ends 0.1 s before the limit. The next one of 0.2
    // s ends 0.1 s after it.
    RunFor(FightTile::ChargeTimeLimitMs / 1000.f - 1.1f);
    EXPECT_EQ(chargeCompletes, 0);
    RunFor(0.2f);
    EXPECT_EQ(chargeCompletes, 1);
}

TEST_F(Arena, VictorReportsFollowTheRemovalsWithTheHumanSideTestedFirst) {
    // In the last case removing Bot1's unit reports nothing, as Bot2's still stands. Removing
    // Bot2's empties the bot side and reports the human. Removing the human's leaves both sides
    // empty, and since the human side is tested first, Bot1 is reported.
    const struct {
        const char* name;
        std::vector<PlayerId> removals;  // by owner, one unit each, in this order
        std::vector<PlayerId> reports;
        PlayerId afterUnlisted;  // the report of a later removal of a unit that is in no list
    } cases[] = {
        {"the last human unit falls", {PlayerId::Human}, {PlayerId::Bot1}, PlayerId::Bot1},
        {"the last bot units fall", {PlayerId::Bot1, PlayerId::Bot2}, {PlayerId::Human}, PlayerId::Human},
        {"both sides fall", {PlayerId::Bot1, PlayerId::Bot2, PlayerId::Human}, {PlayerId::Human, PlayerId::Bot1},
         PlayerId::Bot1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        victors.clear();
        Place(PlayerId::Human, PlayerId::Bot1);
        std::vector<Unit*> units{MakeUnit("sword", PlayerId::Human), MakeUnit("bow", PlayerId::Bot1),
                                 MakeUnit("cyclops", PlayerId::Bot2)};
        for (Unit* unit : units) arena->GetFreeUnitPosition(*unit);
        // Looks the unit up by its owner, which is unambiguous because each owner has just one.
        // RemoveUnit only takes it off the lists; the unit itself lives on until the level is
        // destroyed.
        for (const PlayerId owner : c.removals)
            arena->RemoveUnit(**std::ranges::find(units, owner, &Unit::OwnedBy));
        EXPECT_EQ(victors, c.reports);
        // This unit was never registered, so the lists stay as they are, but the test for an empty
        // side runs again and adds one more report.
        arena->RemoveUnit(*MakeUnit("sword", PlayerId::Human));
        ASSERT_EQ(victors.size(), c.reports.size() + 1) << "an unlisted unit leaves the lists; the test still runs";
        EXPECT_EQ(victors.back(), c.afterUnlisted);
        // Destroyed at once and not at the end of the frame, so the old arena is gone before the
        // next case builds its own and starts adding to the same `victors`.
        engine::DestroyImmediate(&level->gameObject());
    }
}

TEST_F(Arena, AtCombatStartAnEmptySideLosesAtOnce) {
    // With no units on either side the human side is tested first and found empty, so the bot
    // wins. With units on both sides nothing is reported yet.
    const struct {
        const char* name;
        std::vector<PlayerId> registered;
        std::vector<PlayerId> reports;
    } cases[] = {
        {"no unit at all", {}, {PlayerId::Bot1}},
        {"only bot units", {PlayerId::Bot1}, {PlayerId::Bot1}},
        {"only human units", {PlayerId::Human}, {PlayerId::Human}},
        {"both sides", {PlayerId::Human, PlayerId::Bot2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        victors.clear();
        Place(PlayerId::Human, PlayerId::Bot1);
        for (const PlayerId owner : c.registered) Register("sword", owner);
        // The old arenas must be gone by now, since this event names no arena and reaches whatever
        // is subscribed.
        CentralBus::Raise(events::CombatStart{});
        EXPECT_EQ(victors, c.reports);
        engine::DestroyImmediate(&level->gameObject());
    }
}

TEST_F(Arena, AFightUndecidedAtTheTimeLimitGoesToTheSideWithMoreUnitsAndTheBotsOnATie) {
    const struct {
        int humans, bots;
        // The human needs strictly more units to win: 2 against 1 is enough, 1 against 1 goes to
        // the bot.
        PlayerId victor;
    } cases[] = {{2, 1, PlayerId::Human}, {1, 1, PlayerId::Bot1}, {1, 2, PlayerId::Bot1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.humans) + " against " + std::to_string(c.bots));
        victors.clear();
        Place(PlayerId::Human, PlayerId::Bot1);
        for (int i = 0; i < c.humans; ++i) Register("sword", PlayerId::Human);
        for (int i = 0; i < c.bots; ++i) Register("sword", PlayerId::Bot1);
        CentralBus::Raise(events::CombatStart{});
        // Stops 0.1 s short of the limit and then runs 0.1 s past it, so the decision is pinned to
        // the limit from both sides.
        RunFor(FightTile::FightTimeLimitMs / 1000.f - 0.1f);
        EXPECT_TRUE(victors.empty());
        RunFor(0.2f);
        EXPECT_EQ(victors, std::vector<PlayerId>{c.victor});
        engine::DestroyImmediate(&level->gameObject());
    }
}

TEST_F(Arena, EveryBotSharesTheHumanListAndTheListsOutliveTheArena) {
    // Here the human defends and Bot2 attacks. Bot1 takes no part in the fight for the tile, yet
    // its units join the bot list and get the same targets.
    Place(PlayerId::Bot2, PlayerId::Human);
    Unit* human = MakeUnit("sword", PlayerId::Human);
    Unit* bot1 = MakeUnit("sword", PlayerId::Bot1);
    Unit* bot2 = MakeUnit("bow", PlayerId::Bot2);
    for (Unit* unit : {human, bot1, bot2}) arena->GetFreeUnitPosition(*unit);
    const std::shared_ptr<FightTile::UnitList> humans = arena->GetPossibleTargets(*bot2);
    // Compares the pointers, not the contents: both bots must hold the very same list object.
    EXPECT_EQ(humans, arena->GetPossibleTargets(*bot1)) << "the arena's own list, not a copy";
    ASSERT_EQ(humans->size(), 1u);
    EXPECT_EQ((*humans)[0], human);
    const std::shared_ptr<FightTile::UnitList> bots = arena->GetPossibleTargets(*human);
    EXPECT_EQ(bots->size(), 2u);

    arena->RemoveUnit(*bot1);
    EXPECT_EQ(bots->size(), 1u) << "a removal shows at once";
    // The test's own shared pointer keeps the list alive after the arena is gone, so units still
    // holding one can go on reading it.
    engine::Destroy(&arena->gameObject());
    Step();
    EXPECT_EQ(bots->size(), 1u);
    EXPECT_EQ((*bots)[0], bot2);
    engine::Destroy(&bot2->gameObject());
    Step();
    // Once the arena is gone nothing takes entries out, so a destroyed unit leaves an empty one
    // behind. Whoever walks such a list must check each entry before using it.
    EXPECT_FALSE((*bots)[0]) << "a destroyed unit reads as missing";
}

TEST_F(Arena, WallsStandTowardTilesOfNeitherSideAndNeighboursOfBothSidesOpenTheirFacingWall) {
    // Direction order N, NE, SE, S, SW, NW; the south-west tile is missing.
    Place(PlayerId::Human, PlayerId::Bot1,
          {{HexCoord::North, PlayerId::Human}, {HexCoord::NorthEast, PlayerId::Bot1}, {HexCoord::SouthEast, PlayerId::Bot2},
           {HexCoord::South, PlayerId::None}, {HexCoord::NorthWest, PlayerId::Human}});
    // North and north-west belong to the attacker and north-east to the defender, so they stay
    // open. South-east belongs to Bot2, which is on neither side, south to nobody, and south-west
    // has no tile: these three get a wall.
    const bool shown[] = {false, false, true, true, true, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("direction " + std::to_string(i));
        ASSERT_TRUE(arena->WallAt(i));
        EXPECT_EQ(arena->WallAt(i)->gameObject().activeSelf(), shown[i]);
        Tile* neighbour = nullptr;
        // The missing south-west tile has no facing wall to check; the arena's own wall toward it
        // was checked above.
        if (!level->TryGetTile(HexCoord::DirectionsClockwise()[static_cast<std::size_t>(i)], neighbour)) continue;
        const bool facingWallBefore = neighbour->OwnedBy() != PlayerId::None;  // every owner borders the Bot1 tile
        // The opposite direction is three steps further round: south-east is 2, so the neighbour's
        // wall facing the arena is (2 + 3) % 6 = 5, north-west. The human neighbours lose theirs,
        // Bot2's tile keeps its wall, and the unowned tile had none to begin with.
        EXPECT_EQ(neighbour->IsWallActive((i + 3) % 6), shown[i] && facingWallBefore);
    }
}

// A record queued behind another and delivered after the arena was destroyed names no arena.
TEST_F(Arena, AChargeStartDeliveredAfterItsArenaWasDestroyedReadsItAsMissing) {
    Place(PlayerId::Human, PlayerId::Bot1);
    // Starts as true, so the test also fails if the ChargeStart is not delivered at all.
    bool named = true;
    CentralBus::Subscribe<events::ChargeStart>(CentralBus::Handler<events::ChargeStart>::Function(
        [&named](events::ChargeStart& r) { named = static_cast<bool>(r.FightTile); }));
    CentralBus::Subscribe<events::CombatEnd>(CentralBus::Handler<events::CombatEnd>::Function([this](events::CombatEnd&) {
        // Raised while CombatEnd is still being delivered, so the record waits in the queue. The
        // arena is then destroyed at once, before the queue moves on, and the waiting record has
        // to notice that its arena is gone.
        CentralBus::Raise(events::ChargeStart(nullptr, arena));
        engine::DestroyImmediate(&arena->gameObject());
    }));
    CentralBus::Raise(events::CombatEnd{});
    EXPECT_FALSE(named);
}

}  // namespace
}  // namespace units_test
