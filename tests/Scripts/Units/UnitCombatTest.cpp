// Fights in a real arena on a real board: the charge to the slots, target search and attacks of
// each kind, the hit frame that never comes, and units that cannot reach their slots or leave early.
#include <cmath>
#include <functional>
#include <memory>

#include "Engine/Core/Delegate.h"
#include "Scripts/Units/FightTile.h"
#include "tests/Scripts/Units/UnitFixture.h"

namespace units_test {
namespace {

namespace events = Quarn::Events;

constexpr glm::vec3 kFought{0.f, 0.f, 0.f};     // the bot's tile, where the arena stands
constexpr glm::vec3 kAttacker{0.f, 0.f, -1.6f};  // the human's tile south of it
constexpr glm::vec3 kIsland{6.f, 0.f, -1.6f};    // a human tile that no path joins to the others

// Runs a fight with an actual arena. Tests spawn their units first, then call StartCharge to watch
// the charge itself or Charge to get to the combat; chargeCompletes and victor record what the
// fight reports back.
class UnitCombatTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        level = BuildLevel({{kFought, PlayerId::Bot1}, {kAttacker, PlayerId::Human}, {kIsland, PlayerId::Human}});
        // The handler is owned by the level's object and counts the events, so a test can wait for
        // the charge to end without knowing how long the units walk.
        CentralBus::Subscribe<events::ChargeComplete>(
            CentralBus::Handler<events::ChargeComplete>::Owned(&level->gameObject(), [this](events::ChargeComplete&) {
                ++chargeCompletes;
            }));
    }

    // The arena on the bot's tile, the human attacking, and ChargeStart.
    void StartCharge() {
        Tile* fought = TileAt(*level, HexCoord::Zero);
        arena = engine::Instantiate(engine::Prefab<FightTile>::Load("Tiles/FightTile"), kFought, engine::Identity(),
                                    &level->gameObject());
        // The last argument is called with the winning side. Until then victor stays None, so a
        // test that expects a winner also proves that the arena reported one.
        arena->Init(*level, *fought, *Agent(PlayerId::Human), [this](PlayerId side) { victor = side; });
        // The surface is rebuilt once the arena stands, and before ChargeStart, so that units find
        // their paths with the arena in place.
        level->RebuildNavmesh();
        CentralBus::Raise(events::ChargeStart(Agent(PlayerId::Human), arena.Get()));
    }

    // The charge, until every unit stands on its slot, then CombatStart.
    void Charge() {
        StartCharge();
        // Six seconds cover the second before the units set off and the three seconds after which
        // a stuck unit is put on its slot. A failed ASSERT leaves just this helper: CombatStart is
        // not raised, but the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return chargeCompletes > 0; }, 6.f));
        CentralBus::Raise(events::CombatStart{});
    }

    engine::Ref<FightTile> arena;
    int chargeCompletes = 0;
    PlayerId victor = PlayerId::None;
};

TEST_F(UnitCombatTest, UnitsChargeToFreeSlotsAndTheSideThatKeepsUnitsWins) {
    const engine::Ref<Unit> humans[] = {Spawn("Units/SwordUp", kAttacker + glm::vec3(0.2f, 0.f, 0.f)),
                                        Spawn("Units/SwordUp", kAttacker - glm::vec3(0.2f, 0.f, 0.f))};
    const engine::Ref<Unit> bot = Spawn("Units/Sword", kFought + glm::vec3(0.3f, 0.f, 0.3f));
    Charge();
    // CombatStart was raised without a frame after it, so the state must change within the event
    // itself and the positions are still those of the slots.
    for (const engine::Ref<Unit>& unit : {humans[0], humans[1], bot}) {
        EXPECT_EQ(unit->CurrentState(), State::Combat);
        EXPECT_LT(FlatDistance(unit->transform().position(), kFought), 0.6f) << "on a slot of the grid";
    }
    // Both attackers charge the same tile, so a gap between them shows that they were given
    // different slots.
    EXPECT_GT(FlatDistance(humans[0]->transform().position(), humans[1]->transform().position()), 0.03f);
    ASSERT_TRUE(RunUntil([&] { return !bot; }, 30.f));
    EXPECT_EQ(victor, PlayerId::Human);
    // Either human may fall in the fight; the win needs just one of them left.
    EXPECT_TRUE(humans[0] || humans[1]);
}

TEST_F(UnitCombatTest, AnArcherShootsTheNearestOpposingUnit) {
    Spawn("Units/Bow", kAttacker);
    const engine::Ref<Unit> near = Spawn("Units/Cyclops", kFought + glm::vec3(0.f, 0.f, -0.3f));
    Charge();
    // Health is compared with the unit's own maximum, so the test does not depend on the
    // template's numbers.
    EXPECT_TRUE(RunUntil([&] { return Combat(*near).CurrentHealth() < Combat(*near).MaxHealth(); }, 10.f));
}

TEST_F(UnitCombatTest, EachUnitTargetsTheNearestOpposingUnit) {
    const engine::Ref<Unit> archer = Spawn("Units/Bow", kAttacker);
    const engine::Ref<Unit> bots[] = {Spawn("Units/Bow", kFought), Spawn("Units/Sword", kFought + glm::vec3(0.2f, 0.f, 0.f))};
    Charge();
    // Targets are read one frame after CombatStart, which gives the units time to search for them.
    Step();
    const auto distance = [&](const engine::Ref<Unit>& bot) {
        return glm::distance(bot->transform().position(), archer->transform().position());
    };
    // The slots decide the final distances, not the spawn points, so the expected target is worked
    // out from where the units now stand. The next check rules out a near tie, in which the choice
    // would mean little.
    const Unit* nearest = distance(bots[0]) < distance(bots[1]) ? bots[0].Get() : bots[1].Get();
    EXPECT_GT(std::abs(distance(bots[0]) - distance(bots[1])), 0.03f) << "a clear choice";
    EXPECT_EQ(Combat(*archer).Target(), nearest);
    for (const engine::Ref<Unit>& bot : bots) EXPECT_EQ(Combat(*bot).Target(), archer.Get()) << "the only one";
}

TEST_F(UnitCombatTest, AHitFrameThatNeverComesIsDeliveredAtTheEndOfTheAttackClip) {
    // This controller declares the triggers a unit uses but has a transition for Attack alone, and
    // its Attack state carries no event for the hit frame. The templates must be written before
    // Spawn loads them by path.
    assets.Write("Test/Units/MuteAnimator", R"({"type": "engine.AnimatorController", "defaultState": "Idle",
        "parameters": [{"name": "Convert", "kind": "trigger"}, {"name": "Idle", "kind": "trigger"},
                       {"name": "BattleCry", "kind": "trigger"}, {"name": "Walk", "kind": "trigger"},
                       {"name": "Attack", "kind": "trigger"}, {"name": "MoveSpeed", "kind": "float"},
                       {"name": "AttackSpeed", "kind": "float", "value": 1}],
        "states": [{"name": "Idle"}, {"name": "Attack", "length": 0.6, "loop": false, "speedParameter": "AttackSpeed"}],
        "anyStateTransitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]})");
    // A rifleman: its hit-scan shot strikes the target wherever the two stand by then.
    assets.Write("Test/Units/MuteRifle", R"({"base": "Units/Rifle", "name": "MuteRifle", "components": [
        {"type": "engine.Animator", "controller": "Test/Units/MuteAnimator"}]})");
    // An opponent that stands its ground: its hits do nothing and never knock back.
    assets.Write("Test/Units/Dummy", R"({"base": "Units/Sword", "name": "Dummy", "components": [
        {"type": "Quarn.Kolvane.Unit", "baseHealth": 1000, "baseDamage": 0, "critChance": 0}]})");
    const engine::Ref<Unit> mute = Spawn("Test/Units/MuteRifle", kAttacker);
    const engine::Ref<Unit> bot = Spawn("Test/Units/Dummy", kFought);
    Charge();
    // The wait for the hit starts when the attack does. At speed 0.5 the 0.6 s clip takes 1.2 s,
    // and 0.05 s is added for whole frames; damage within that time must come from the end of the
    // clip, as no hit frame is sent.
    ASSERT_TRUE(RunUntil([&] { return Combat(*mute).IsAttacking(); }, 10.f));
    // The clip lasts 0.6 s at the slowest attack speed of 0.5.
    EXPECT_TRUE(RunUntil([&] { return Combat(*bot).CurrentHealth() < Combat(*bot).MaxHealth(); }, 0.6f / 0.5f + 0.05f))
        << "the late hit frame struck";
}

TEST_F(UnitCombatTest, AUnitThatCannotReachItsSlotIsPutOnItWithin3Seconds) {
    const engine::Ref<Unit> stranded = Spawn("Units/Sword", kIsland);
    Spawn("Units/Sword", kFought);
    // StartCharge is used without CombatStart, so that the state reached on arrival can still be
    // seen as PreCombat.
    StartCharge();
    RunFor(1.05f);
    EXPECT_EQ(stranded->CurrentState(), State::Charge);
    // The units set off about one second after ChargeStart, so 0.05 s of the charge has passed
    // here. A further 3.3 s leaves room for the three-second limit and a few frames.
    EXPECT_TRUE(RunUntil([&] { return chargeCompletes > 0; }, 3.3f));
    EXPECT_EQ(stranded->CurrentState(), State::PreCombat);
    EXPECT_LT(FlatDistance(stranded->transform().position(), kFought), 0.6f);
}

TEST_F(UnitCombatTest, AUnitDestroyedDuringTheChargeCountsAsArrivedAndAsRemoved) {
    const engine::Ref<Unit> leaving = Spawn("Units/Sword", kAttacker);
    const engine::Ref<Unit> staying = Spawn("Units/Sword", kAttacker + glm::vec3(0.3f, 0.f, 0.f));
    const engine::Ref<Unit> bot = Spawn("Units/Sword", kFought);
    StartCharge();
    // Just past the first second the units are walking but have not arrived, which is the moment
    // at which a loss could leave the arena waiting for a unit that is gone.
    RunFor(1.02f);
    ASSERT_EQ(leaving->CurrentState(), State::Charge);
    engine::Destroy(&leaving->gameObject());
    ASSERT_TRUE(RunUntil([&] { return chargeCompletes > 0; }, 4.f));
    // Two humans set off, and the destroyed one must no longer be offered as a target.
    EXPECT_EQ(arena->GetPossibleTargets(*bot)->size(), 1u);
    engine::Destroy(&staying->gameObject());
    // Destruction takes effect with the frame, so the arena's verdict is read after it.
    // CombatStart was never raised: a side can lose before the combat begins.
    Step();
    EXPECT_EQ(victor, PlayerId::Bot1) << "the last human unit left";
}

TEST_F(UnitCombatTest, AnAreaHitStrikesEveryUnitInReachOnceWithOneCriticalRoll) {
    // With a health of 1 a unit dies from a single hit, so the number of deaths shows how many
    // units one blow reached.
    assets.Write("Test/Units/Frail", R"({"base": "Units/Sword", "name": "Frail", "components": [
        {"type": "Quarn.Kolvane.Unit", "baseHealth": 1, "baseDamage": 0, "critChance": 0, "pushResistance": 3}]})");
    Spawn("Units/Cyclops", kAttacker);
    const engine::Ref<Unit> frail[] = {Spawn("Test/Units/Frail", kFought), Spawn("Test/Units/Frail", kFought + glm::vec3(0.1f, 0.f, 0.f)),
                                       Spawn("Test/Units/Frail", kFought - glm::vec3(0.1f, 0.f, 0.f))};
    Charge();
    // The wait ends as soon as one of them is gone. The other two must be gone at that same
    // moment, which separate blows would not achieve.
    ASSERT_TRUE(RunUntil([&] { return !frail[0] || !frail[1] || !frail[2]; }, 10.f));
    EXPECT_FALSE(frail[0] || frail[1] || frail[2]) << "one hit struck all three";
    std::size_t deaths = 0;
    std::size_t hits = 0;
    std::size_t crits = 0;
    // Effects are placed directly under the level and named after their kind, so counting children
    // by name counts the hits and deaths shown.
    for (const auto& child : level->gameObject().children()) {
        deaths += child->name() == "Death";
        hits += child->name() == "Hit";
        crits += child->name() == "Crit";
    }
    EXPECT_EQ(deaths, 3u) << "each died once";
    // Only the cyclops can hit critically; the frail ones' harmless hits on it show as plain hits.
    EXPECT_TRUE(crits == 0 || crits == 3) << crits << " criticals";
    // This is a lower bound, because hits by the frail units on the cyclops add plain effects of
    // their own.
    EXPECT_GE(hits + crits, 3u);
    EXPECT_EQ(victor, PlayerId::Human);
}

}  // namespace
}  // namespace units_test
