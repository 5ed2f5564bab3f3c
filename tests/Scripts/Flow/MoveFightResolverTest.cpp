// The fight resolver over a real board and the real arena template, with fights whose sides are
// empty (units arrive with the whole-game tests): the sequence of records and its times, the capture
// by a winning attacker, and the resolver's life against the arena's and the bus's late reports.
#include <memory>
#include <string>
#include <vector>

#include "Base/Runtime/CameraEvents.h"
#include "Scripts/Flow/MoveFightResolver.h"
#include "Scripts/Units/FightTile.h"
#include "tests/Scripts/Flow/FlowFixture.h"

namespace flow_test {
namespace {

using Quarn::Events::CameraTransitionEvent;
using Quarn::Kolvane::FightTile;
using Quarn::Kolvane::MoveFightResolver;
namespace events = Quarn::Events;

constexpr float kFrame = testing_support::kFrame;

struct FightRecord {
    std::string what;  // the record's type, or the camera's name
    float at = 0.f;
    PlayerId winner = PlayerId::None;
};

// Every record of the fight sequence, with its game time.
class FightRecorder final : public engine::Component {
public:
    std::vector<FightRecord> records;

    std::vector<std::string> Sequence() const {
        std::vector<std::string> names;
        for (const FightRecord& r : records) names.push_back(r.what);
        return names;
    }
    float TimeOf(const std::string& what) const {
        for (const FightRecord& r : records)
            if (r.what == what) return r.at;
        return -1.f;
    }

protected:
    void Created() override {
        Listen<events::ChargeStart>("ChargeStart");
        Listen<events::ChargeComplete>("ChargeComplete");
        Listen<events::CombatStart>("CombatStart");
        Listen<events::CombatEnd>("CombatEnd");
        CentralBus::Subscribe<events::LevelDone>(CentralBus::Handler<events::LevelDone>::Owned(
            this, [this](events::LevelDone& r) { records.push_back({"LevelDone", engine::Time::time(), r.winner}); }));
        CentralBus::Subscribe<CameraTransitionEvent>(CentralBus::Handler<CameraTransitionEvent>::Owned(
            this, [this](CameraTransitionEvent& r) { records.push_back({r.camera, engine::Time::time()}); }));
    }

private:
    template <class T>
    void Listen(const char* name) {
        CentralBus::Subscribe<T>(CentralBus::Handler<T>::Owned(
            this, [this, name](T&) { records.push_back({name, engine::Time::time()}); }));
    }
};

// The origin tile of `defender` with a ring of tiles around it, the attacker owning the one north.
class FightMove : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        CreateManagers(false, R"("fightTilePrefab": "Tiles/FightTile")");
        fights = engine::SceneObject::Create("Fights")->AddComponent<FightRecorder>();
    }

    void Build(PlayerId attackerId, PlayerId defenderId) {
        if (level) engine::DestroyImmediate(&level->gameObject());
        level = BuildLevel(At(Ring({{HexCoord::Zero, defenderId}, {HexCoord::North, attackerId}})));
        target = TileAt(*level, HexCoord::Zero);
        attacker = AddAgent<board_test::IdleAgent>(*level, attackerId);
        level->UpdateWalls();
    }

    // Resolves the attack on the target as a flow of the level; `done` turns true at its end.
    void Resolve(MoveFightResolver& resolver, bool& done) {
        Start(level, resolver.Resolve(level, target, attacker), done);
    }

    FightTile* Arena() const { return level->GetComponentInChildren<FightTile>(); }

    FightRecorder* fights = nullptr;
    Level* level = nullptr;
    Tile* target = nullptr;
    PlayerAgent* attacker = nullptr;
};

TEST_F(FightMove, AFightOfEmptySidesRunsTheWholeSequenceAtItsTimesAndTheHumanSideLosesFirst) {
    const struct {
        PlayerId attacker, defender;
        bool captured;
    } cases[] = {{PlayerId::Human, PlayerId::Bot1, false}, {PlayerId::Bot1, PlayerId::Human, true},
                 {PlayerId::Bot2, PlayerId::Bot1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("attacker " + std::to_string(static_cast<int>(c.attacker)));
        Build(c.attacker, c.defender);
        fights->records.clear();
        MoveFightResolver resolver;
        bool done = false;
        const float start = engine::Time::time();
        Resolve(resolver, done);
        Step();
        ASSERT_NE(Arena(), nullptr);
        EXPECT_EQ(Arena()->transform().position(), target->transform().position());
        EXPECT_EQ(Arena()->gameObject().parent(), &level->gameObject());
        EXPECT_TRUE(target->transform().Find("Fight")->gameObject().activeSelf()) << "the fight marker";
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(target->IsWallActive(i)) << "wall " << i;

        ASSERT_TRUE(RunUntil([&] { return done; }, 10.f));
        EXPECT_EQ(fights->Sequence(), (std::vector<std::string>{"ChargeStart", "FightCam", "ChargeComplete",
                                                                "CombatStart", "IngameCam", "CombatEnd", "LevelDone"}));
        const float take = c.captured ? 0.2f : 0.f;
        const struct {
            const char* record;
            float after;  // seconds after the start
            int lateFrames;
        } times[] = {{"ChargeStart", 0.7f, 2},
                     {"ChargeComplete", 0.7f + FightTile::RegistrationWindowMs / 1000.f, 3},
                     {"CombatStart", 2.2f + 0.25f, 4},
                     {"IngameCam", 2.45f + 1.f, 6},
                     {"CombatEnd", 3.45f + 0.4f + take + 0.2f, 9},
                     {"LevelDone", 4.05f + take + 0.5f, 10}};
        for (const auto& t : times) {
            SCOPED_TRACE(t.record);
            EXPECT_GE(fights->TimeOf(t.record) - start, t.after - 1e-3f);
            EXPECT_LE(fights->TimeOf(t.record) - start, t.after + t.lateFrames * kFrame + 1e-3f);
        }
        EXPECT_EQ(fights->records.back().winner, PlayerId::Bot1) << "both sides empty: the human side is tested first";
        EXPECT_EQ(target->OwnedBy(), c.captured ? c.attacker : c.defender);
        EXPECT_EQ(Arena(), nullptr) << "the arena is gone";
        const Tile* south = TileAt(*level, HexCoord::South);
        EXPECT_TRUE(target->IsWallActive(3)) << "toward the free tile south";
        EXPECT_EQ(target->IsWallActive(0), !c.captured) << "toward the attacker's tile";
        EXPECT_FALSE(south->IsWallActive(0)) << "a free tile has no walls";
        EXPECT_TRUE(target->gameObject().activeSelf());
    }
}

// The resolver may go (the turn and its director destroyed) while the arena and the bus still report:
// neither the arena's victor callback nor a late ChargeComplete reaches it.
TEST_F(FightMove, ReportsAfterTheResolverIsGoneReachNothing) {
    Build(PlayerId::Human, PlayerId::Bot1);
    engine::SceneObject* flowOwner = engine::SceneObject::Create("Turn");
    auto resolver = std::make_unique<MoveFightResolver>();
    bool done = false;
    Start(flowOwner, resolver->Resolve(level, target, attacker), done);
    RunFor(0.8f);
    ASSERT_EQ(fights->Sequence(), (std::vector<std::string>{"ChargeStart", "FightCam"}));
    engine::DestroyImmediate(flowOwner);
    resolver.reset();
    CentralBus::Raise(events::ChargeComplete{});
    CentralBus::Raise(events::CombatStart{});  // the arena reports its empty sides to the callback
    RunFor(3.f);
    EXPECT_FALSE(done);
    EXPECT_EQ(fights->Sequence(), (std::vector<std::string>{"ChargeStart", "FightCam", "ChargeComplete", "CombatStart",
                                                            "ChargeComplete"}))
        << "the arena's own window still reports; nothing else follows";
}

}  // namespace
}  // namespace flow_test
