/*
 * Runs the move onto a tile that needs no fight and checks its outcome and timing. The tile
 * changes owner at once, the take animation plays, neutral units on it are replaced one by one by
 * units of the mover, and a feature on it acts as the last step. Each test starts the resolver's
 * task as a flow of the level, runs frames until `done` turns true and then compares owners, units
 * and times.
 */
#include <set>

#include "Engine/Core/Log.h"

#include "Scripts/Flow/MoveFreeTileResolver.h"
#include "Scripts/Units/Unit.h"
#include "tests/Scripts/Flow/FlowFixture.h"

namespace flow_test {
namespace {

using Quarn::Kolvane::MoveFreeTileResolver;
using Quarn::Kolvane::Unit;

constexpr float kFrame = testing_support::kFrame;

// A ring of free tiles around the human's origin tile, and unit templates for every unit id.
class FreeTileMove : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The templates differ only in their id, so a unit's Id() tells which template it was made
        // from. The managers created below refer to them by path.
        for (const char* id : {"sword", "sword_up", "bow", "rifle", "cyclops", "cyclops_sleep"})
            assets.Write(std::string("Test/Units/") + id,
                         std::string(R"({"name": "Unit", "components": [{"type": "Quarn.Kolvane.Unit", "id": ")") + id + "\"}]}");
        CreateManagers(false, R"("swordsmanPrefab": "Test/Units/sword", "swordsmanUpPrefab": "Test/Units/sword_up",
            "archerPrefab": "Test/Units/bow", "riflemanPrefab": "Test/Units/rifle", "cyclopsPrefab": "Test/Units/cyclops")");
        level = BuildLevel(At(Ring({{HexCoord::Zero, PlayerId::Human}})));
        target = TileAt(*level, HexCoord::NorthEast);
    }

    // Resolves the move onto the target as a flow of the level; `done` turns true at its end.
    void Resolve(PlayerAgent* mover, bool& done) {
        Start(level, resolver.Resolve(level, target, mover), done);
    }

    // A unit of the id standing on the target at `offset` from its centre; it registers on the tile as
    // a neutral unit when it starts, if the tile has no owner then.
    Unit* AddNeutral(const char* id, glm::vec3 offset) const {
        // The quaternion is the identity, as glm takes w first. The unit goes under the level
        // because UnitsOf searches there.
        Unit* unit = engine::Instantiate(engine::Prefab<Unit>::Load(std::string("Test/Units/") + id),
                                         target->transform().position() + offset, glm::quat(1.f, 0.f, 0.f, 0.f),
                                         &level->gameObject());
        return unit;
    }

    std::vector<Unit*> UnitsOf(PlayerId owner) const {
        std::vector<Unit*> units = level->GetComponentsInChildren<Unit>();
        // An object marked for destruction can still be found under the level, so a replaced unit
        // is left out explicitly.
        std::erase_if(units, [&](const Unit* u) { return u->OwnedBy() != owner || u->gameObject().IsPendingDestroy(); });
        return units;
    }

    MoveFreeTileResolver resolver;
    Level* level = nullptr;
    Tile* target = nullptr;
};

TEST_F(FreeTileMove, TheTileIsTakenAndTheMoveEnds100MsAfterTheTakeAnimation) {
    bool done = false;
    const float start = engine::Time::time();
    Resolve(Agent(PlayerId::Human), done);
    // Checked before any frame has passed: ownership changes at the start of the move, not after
    // the animation.
    EXPECT_EQ(target->OwnedBy(), PlayerId::Human);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const float took = engine::Time::time() - start;
    // 0.2 s of animation and 0.1 s of waiting make 0.3 s. Each of the two may end a frame late,
    // hence two frames of slack.
    EXPECT_GE(took, 0.2f + 0.1f - 1e-4f);
    EXPECT_LE(took, 0.2f + 0.1f + 2 * kFrame + 1e-4f);
}

TEST_F(FreeTileMove, TheFeatureActsForEveryMoverBeforeTheMoveEnds) {
    RecordingFeature* feature = AddFeature(*target);
    // Gives the feature its start before the first move reaches the tile.
    Step();
    // The tile stays with Bot1 after the first pass, so the human's pass takes it from another
    // owner.
    for (const PlayerId mover : {PlayerId::Bot1, PlayerId::Human}) {
        SCOPED_TRACE(static_cast<int>(mover));
        feature->acquisitions.clear();
        bool done = false;
        const float start = engine::Time::time();
        Resolve(Agent(mover), done);
        ASSERT_TRUE(RunUntil([&] { return done; }));
        ASSERT_EQ(feature->acquisitions.size(), 1u);
        EXPECT_NEAR(feature->acquisitions[0].time - start, engine::Time::time() - start, 1e-4f) << "the last step";
    }
}

TEST_F(FreeTileMove, NeutralUnitsBecomeUnitsOfTheMover100MsApart) {
    const struct {
        PlayerId mover;
        std::set<std::string> soldiers;  // what a swordsman or an archer becomes
    } cases[] = {
        {PlayerId::Human, {"sword_up", "rifle"}},
        {PlayerId::Bot1, {"sword", "bow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mover));
        SaveFileMain& save = *SaveManager::Instance()->Main();
        // The same upgrades are saved in both cases, so Bot1 receiving base units shows that they
        // count for the human alone.
        save.Data.upgradedUnits = {{"sword", "sword_up"}, {"bow", "rifle"}};
        // The order matters: the first case leaves the tile owned, and a unit registers as neutral
        // only if the tile is free when the unit starts, which happens in the step below.
        target->SetOwner(nullptr);
        // Three distinct places, so that each new unit can be matched to the neutral one it
        // replaced.
        const glm::vec3 places[] = {{0.3f, 0.f, 0.f}, {-0.3f, 0.f, 0.f}, {0.f, 0.f, 0.3f}};
        const engine::Ref<Unit> neutrals[] = {AddNeutral("sword", places[0]), AddNeutral("bow", places[1]),
                                              AddNeutral("cyclops_sleep", places[2])};
        Step();
        bool done = false;
        Resolve(Agent(c.mover), done);
        std::vector<float> appeared;
        ASSERT_TRUE(RunUntil([&] {
            // Notes at most one arrival per frame. Two units arriving together would be noted one
            // frame apart and fail the 0.1 s spacing below. Noting comes before the check of
            // `done`, so an arrival in the last frame still counts.
            if (UnitsOf(c.mover).size() > appeared.size()) appeared.push_back(engine::Time::time());
            return done;
        }));
        const std::vector<Unit*> units = UnitsOf(c.mover);
        ASSERT_EQ(units.size(), 3u);
        for (std::size_t i = 0; i < units.size(); ++i) {
            // The reference turns false once its unit is destroyed, so no neutral unit is left
            // beside its replacement.
            EXPECT_FALSE(neutrals[i]);
            EXPECT_EQ(units[i]->gameObject().parent(), &level->gameObject());
            EXPECT_NEAR(glm::distance(units[i]->transform().position(), target->transform().position() + places[i]), 0.f, 1e-4f);
        }
        // Either soldier may come from either neutral, so only membership in the set is checked.
        EXPECT_TRUE(c.soldiers.contains(units[0]->Id()));
        EXPECT_TRUE(c.soldiers.contains(units[1]->Id()));
        EXPECT_EQ(units[2]->Id(), "cyclops") << "a sleeping cyclops is never upgraded";
        ASSERT_EQ(appeared.size(), 3u);
        for (std::size_t i = 1; i < appeared.size(); ++i) EXPECT_NEAR(appeared[i] - appeared[i - 1], 0.1f, kFrame + 1e-4f);
        // Clears the tile, so the next case begins with nothing but its own neutral units.
        for (Unit* unit : units) engine::DestroyImmediate(&unit->gameObject());
    }
}

TEST_F(FreeTileMove, AnUpgradeWithoutATemplateFallsBackToTheBaseTemplateWithAWarning) {
    // Neither pike nor crossbow has a template. Both soldiers are mapped, because the neutral
    // swordsman may become either one.
    SaveManager::Instance()->Main()->Data.upgradedUnits = {{"sword", "pike"}, {"bow", "crossbow"}};
    AddNeutral("sword", glm::vec3(0.f));
    Step();
    // Created only now, so that the count covers the move and not the setup.
    engine::LogCapture log;
    bool done = false;
    Resolve(Agent(PlayerId::Human), done);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const std::vector<Unit*> units = UnitsOf(PlayerId::Human);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_TRUE(units[0]->Id() == "sword" || units[0]->Id() == "bow") << units[0]->Id();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No unit template for the unit id"), 1);
}

}  // namespace
}  // namespace flow_test
