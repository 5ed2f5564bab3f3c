/*
 * Checks how a unit gets its owner and what follows from it: its name, sprite, state and place in
 * the level's list, and its path through a fight. Units are spawned on a human, an unowned or a
 * bot tile, or off the board, because the tile under a unit decides its owner on its first frame.
 * The tests then raise events on the bus or call the unit directly. Tables of cases destroy their
 * unit at the end of a row so that it cannot affect the next.
 */
#include "Engine/Render/Renderer.h"
#include "Scripts/Units/UnitSprite.h"
#include "tests/Scripts/Units/UnitFixture.h"

namespace units_test {
namespace {

using Quarn::Events::CameraTransitionEvent;

constexpr glm::vec3 kHumanTile{0.f, 0.f, 0.f};
constexpr glm::vec3 kFreeTile{1.5f, 0.f, 0.8f};
constexpr glm::vec3 kBotTile{1.5f, 0.f, -0.8f};
// No tile lies here, so a unit keeps no owner until a test gives it one.
constexpr glm::vec3 kOffBoard{20.f, 0.f, 20.f};

class UnitTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        level = BuildLevel({{kHumanTile, PlayerId::Human}, {kFreeTile, PlayerId::None}, {kBotTile, PlayerId::Bot1}});
    }

    Tile* TileUnder(glm::vec3 position) const {
        // The tiles are at least 1.6 apart, so a radius of 0.5 matches one at most. The result is
        // null off the board.
        for (Tile* tile : level->Tiles())
            if (FlatDistance(tile->transform().position(), position) < 0.5f) return tile;
        return nullptr;
    }

    // Whether the level lists the unit as the human's: its tech-up replaces it.
    bool ListedAsHumans(const engine::Ref<Unit>& unit) {
        // This changes the unit it asks about: a listed unit is destroyed and replaced by the
        // upgraded template, so call it last. The wait gives the replacement time to happen, after
        // which the reference is empty.
        CentralBus::Raise(Quarn::Events::TechUp(PlayerId::Human, unit->Id(), engine::Prefab<Unit>::Load("Units/SwordUp")));
        RunFor(0.35f);
        return !unit;
    }
};

TEST_F(UnitTest, OnItsFirstFrameAUnitTakesTheOwnerOfTheTileUnderIt) {
    const struct {
        glm::vec3 place;
        PlayerId owner;
        const char* name;
        State state;
        bool neutralOnTile;
        bool listedAsHumans;
    } cases[] = {
        {kHumanTile, PlayerId::Human, "Sword_Human", State::Convert, false, true},
        {kBotTile, PlayerId::Bot1, "Sword_Bot1", State::Convert, false, false},
        {kFreeTile, PlayerId::None, "Sword", State::Idle, true, false},
        {kOffBoard, PlayerId::None, "Sword", State::Idle, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" at x ") + std::to_string(c.place.x));
        // The offset of 0.2 keeps the unit within its tile but off the centre, so the tile is
        // found by area and not by an exact position.
        const engine::Ref<Unit> unit = Spawn("Units/Sword", c.place + glm::vec3(0.2f, 0.f, 0.f));
        EXPECT_EQ(unit->OwnedBy(), c.owner);
        EXPECT_EQ(unit->gameObject().name(), c.name);
        EXPECT_EQ(unit->CurrentState(), c.state);
        if (Tile* tile = TileUnder(c.place)) {
            const std::vector<engine::Ref<Unit>> neutrals = tile->TakeAllFreeUnits();
            // A neutral unit must be the single free unit on its tile, and an owned one must not
            // be among them. Off the board there is no tile to ask.
            EXPECT_EQ(neutrals.size() == 1 && neutrals[0] == unit.Get(), c.neutralOnTile);
        }
        EXPECT_EQ(ListedAsHumans(unit), c.listedAsHumans);
        // The human's unit has already been replaced by the question above, so its reference may
        // be empty here.
        if (unit) engine::DestroyImmediate(&unit->gameObject());
    }
}

TEST_F(UnitTest, ANeutralUnitJoinsTheOwnerOfItsTileAtATurnEndOnceAndIsNotListedAsTheHumans) {
    const engine::Ref<Unit> unit = Spawn("Units/Sword", kFreeTile);
    CentralBus::Raise(Quarn::Events::TurnEnd(nullptr));
    EXPECT_EQ(unit->OwnedBy(), PlayerId::None) << "an unowned tile makes no owner";

    TileUnder(kFreeTile)->SetOwner(Agent(PlayerId::Human));
    CentralBus::Raise(Quarn::Events::TurnEnd(nullptr));
    // The second turn end finds the unit already owned. Joining again would add the suffix twice
    // and give Sword_Human_Human.
    CentralBus::Raise(Quarn::Events::TurnEnd(nullptr));
    Step();
    EXPECT_EQ(unit->OwnedBy(), PlayerId::Human);
    EXPECT_EQ(unit->gameObject().name(), "Sword_Human") << "the suffix comes once";
    EXPECT_EQ(AnimatorState(*unit), "Convert");
    EXPECT_FALSE(ListedAsHumans(unit)) << "only the first frame registers with the level";
}

TEST_F(UnitTest, AnOwnerIsGivenOnceAndNeverReplaced) {
    const struct {
        PlayerId first;
        PlayerId second;
        bool secondAnswer;
        PlayerId owner;
    } cases[] = {
        {PlayerId::Bot1, PlayerId::Human, false, PlayerId::Bot1},
        {PlayerId::Bot1, PlayerId::Bot1, true, PlayerId::Bot1},
        {PlayerId::Human, PlayerId::None, false, PlayerId::Human},
        {PlayerId::None, PlayerId::None, true, PlayerId::None},
        {PlayerId::None, PlayerId::Bot2, true, PlayerId::Bot2},
    };
    for (const auto& c : cases) {
        // Shows the two owners as the digits of one number in a failure message.
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
        Unit* unit = Spawn("Units/Bow", kOffBoard);
        unit->TrySetOwner(c.first);
        EXPECT_EQ(unit->TrySetOwner(c.second), c.secondAnswer);
        EXPECT_EQ(unit->OwnedBy(), c.owner);
        engine::DestroyImmediate(&unit->gameObject());
    }
}

TEST_F(UnitTest, ConvertToIgnoresNoOwnerAndTheCurrentOwner) {
    Unit* unit = Spawn("Units/Bow", kOffBoard);
    int changes = 0;
    unit->OwnerChanged.AddListener(engine::Delegate<void(PlayerId)>::Function([&](PlayerId) { ++changes; }));
    unit->ConvertTo(PlayerId::None);
    // Of the four calls just this one takes effect: None is no owner, the second Bot1 changes
    // nothing, and Human comes too late.
    unit->ConvertTo(PlayerId::Bot1);
    unit->ConvertTo(PlayerId::Bot1);
    unit->ConvertTo(PlayerId::Human);
    EXPECT_EQ(unit->OwnedBy(), PlayerId::Bot1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(unit->gameObject().name(), "Bow_Bot1");
}

TEST_F(UnitTest, TheFightRecordsLeadAnOwnedUnitThroughItsStatesWithTheirTriggers) {
    const engine::Ref<Unit> unit = Spawn("Units/Sword", kHumanTile);
    // At a quarter of normal speed, the 1.07 s run below would be just 0.27 s of scaled time. The
    // change to Charge in that span therefore shows that scaling does not slow the wait.
    engine::Time::SetTimeScale(0.25f);
    CentralBus::Raise(Quarn::Events::ChargeStart(nullptr, nullptr));
    Step();
    EXPECT_EQ(unit->CurrentState(), State::PreCharge);
    EXPECT_EQ(AnimatorState(*unit), "BattleCry");
    EXPECT_EQ(unit->IdleTile(), TileUnder(kHumanTile));
    // The tile behaviour stays on during the battle cry and hands over to the combat behaviour
    // when the charge begins.
    EXPECT_TRUE(TileBehavior(*unit).enabled());

    // With the frame already run this makes about 0.97 s, just short of the second; the next 0.1 s
    // passes it.
    RunFor(0.95f);
    EXPECT_EQ(unit->CurrentState(), State::PreCharge);
    RunFor(0.1f);
    EXPECT_EQ(unit->CurrentState(), State::Charge) << "the second runs on unscaled time";
    EXPECT_EQ(AnimatorState(*unit), "Walk");
    EXPECT_FALSE(TileBehavior(*unit).enabled());
    EXPECT_TRUE(Combat(*unit).enabled());
    EXPECT_EQ(Combat(*unit).CurrentHealth(), 100.f);
    ASSERT_TRUE(Combat(*unit).Bar());
    EXPECT_FALSE(Combat(*unit).Bar()->gameObject().activeSelf()) << "the bar starts hidden";

    CentralBus::Raise(Quarn::Events::CombatStart{});
    EXPECT_EQ(unit->CurrentState(), State::Combat);
    // The reference is taken before CombatEnd, so that the bar can be followed after the combat
    // behaviour is switched off.
    const engine::Ref<Quarn::Kolvane::HealthBar> bar = Combat(*unit).Bar();
    CentralBus::Raise(Quarn::Events::CombatEnd{});
    Step();
    EXPECT_EQ(unit->CurrentState(), State::PostCombat);
    EXPECT_EQ(AnimatorState(*unit), "Walk");
    EXPECT_TRUE(TileBehavior(*unit).enabled());
    EXPECT_FALSE(Combat(*unit).enabled());
    EXPECT_FALSE(bar) << "the bar goes with the fight";
}

TEST_F(UnitTest, AnOwnerlessUnitStaysIdleThroughAFight) {
    const engine::Ref<Unit> unit = Spawn("Units/Sword", kFreeTile);
    CentralBus::Raise(Quarn::Events::ChargeStart(nullptr, nullptr));
    // Without an owner there is no battle cry and no charge. The state stays Idle to the end,
    // although the behaviours change over and the hidden bar is made as for other units.
    Step();
    EXPECT_EQ(unit->CurrentState(), State::Idle);
    RunFor(1.05f);
    EXPECT_EQ(unit->CurrentState(), State::Idle);
    EXPECT_TRUE(Combat(*unit).enabled()) << "it swaps behaviours like any unit";
    ASSERT_TRUE(Combat(*unit).Bar());
    EXPECT_FALSE(Combat(*unit).Bar()->gameObject().activeSelf());
    CentralBus::Raise(Quarn::Events::CombatStart{});
    // A full second of combat gives the unit time to attack if it were going to.
    RunFor(1.f);
    EXPECT_FALSE(Combat(*unit).IsAttacking());
    CentralBus::Raise(Quarn::Events::CombatEnd{});
    Step();
    EXPECT_EQ(unit->CurrentState(), State::Idle);
    EXPECT_EQ(AnimatorState(*unit), "Idle");
    EXPECT_TRUE(TileBehavior(*unit).enabled());
}

TEST_F(UnitTest, EveryUnitShrinksForTheFightCameraAndGrowsBackForTheBoardCamera) {
    const engine::Ref<Unit> units[] = {Spawn("Units/Sword", kHumanTile), Spawn("Units/Sword", kFreeTile),
                                       Spawn("Units/Bow", kOffBoard)};
    CentralBus::Raise(CameraTransitionEvent("FightCam"));
    RunFor(0.4f);
    // A steady change from 1 to 0.2 over the 0.85 s run here would be near 0.62 by now, so a scale
    // above 0.9 shows the slow start.
    for (const auto& unit : units) EXPECT_GT(unit->transform().localScale().x, 0.9f) << "ease-in: slow at first";
    RunFor(0.45f);
    for (const auto& unit : units) EXPECT_NEAR(unit->transform().localScale().y, 0.2f, 1e-5f);
    // A camera with another name must leave the units small; they grow back for IngameCam alone.
    CentralBus::Raise(CameraTransitionEvent("OtherCam"));
    RunFor(0.5f);
    for (const auto& unit : units) EXPECT_NEAR(unit->transform().localScale().z, 0.2f, 1e-5f);
    CentralBus::Raise(CameraTransitionEvent("IngameCam"));
    RunFor(0.35f);
    for (const auto& unit : units) EXPECT_NEAR(unit->transform().localScale().x, 1.f, 1e-5f);
}

TEST_F(UnitTest, TheSpriteFollowsTheOwner) {
    const struct {
        glm::vec3 place;
        PlayerId laterOwner;
        const char* sprite;
    } cases[] = {
        {kHumanTile, PlayerId::None, "sword_player"},
        {kBotTile, PlayerId::None, "sword_enemy"},
        {kFreeTile, PlayerId::None, "sword_neutral"},
        {kOffBoard, PlayerId::Bot2, "sword_neutral"},
        {kOffBoard, PlayerId::Bot1, "sword_enemy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        Unit* unit = Spawn("Units/Sword", c.place);
        // None leaves the owner taken from the tile as it is, so the first rows test the first
        // frame alone. The sprite is read without another frame, so it has to change together with
        // the owner.
        unit->TrySetOwner(c.laterOwner);
        EXPECT_EQ(unit->GetComponentInChildren<engine::SpriteRenderer>()->sprite().name(), c.sprite);
        engine::DestroyImmediate(&unit->gameObject());
    }
}

}  // namespace
}  // namespace units_test
