/*
 * Checks how a level answers a tech-up: after a first wait it replaces the human's listed units of
 * the old id one by one, then raises a completion event. Tests place units under the level, raise
 * the event on the central bus and step time forward, counting completions through a handler
 * subscribed in SetUp. Units are held as Refs, which turn false once the unit is destroyed, so a
 * test can ask about a unit after its removal. The time checks sit just before and after each
 * expected step.
 */
#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "tests/Scripts/BoardFixture.h"

namespace board_test {

namespace {

using Quarn::Events::CentralBus;
using Quarn::Kolvane::Unit;

struct Completions {
    int count = 0;
    void Handler(Quarn::Events::TechUpComplete&) { ++count; }
};

class LevelTechUp : public BoardFixture {
protected:
    // The unit templates differ only in their id, which is what a tech-up matches. They must be
    // written before Place or RaiseTechUp loads them.
    void SetUp() override {
        BoardFixture::SetUp();
        CreateMain();
        for (const char* id : {"sword", "sword_up", "bow"})
            assets.Write(std::string("Test/Units/") + id, std::string(R"({"name": "Unit", "components": [
                {"type": "Quarn.Kolvane.Unit", "id": ")") + id + R"("}]})");
        level = BuildLevel({{glm::vec3(0.f), PlayerId::Human}, {kBotTile, PlayerId::Bot1}});
        CentralBus::Subscribe<Quarn::Events::TechUpComplete>(engine::Bind(&completions, &Completions::Handler));
    }

    // The board position of (1, -1, 0), next to the human's tile: x = 1.5 * 1, z = 1.6 * (0 + 0.5)
    // = 0.8.
    static constexpr glm::vec3 kBotTile{1.5f, 0.f, 0.8f};

    // A unit standing under the level; off the tiles it is given the owner the way the hamlet gives
    // it, and registered as the human's when the owner is the human.
    Unit* Place(const char* id, PlayerId owner, glm::vec3 position = glm::vec3(0.f)) {
        // The quarter turn about y makes the unit face +x instead of the default, so a replacement
        // that lost the rotation would be noticed.
        Unit* unit = engine::Instantiate(engine::Prefab<Unit>::Load(std::string("Test/Units/") + id), position,
                                         engine::Euler(0.f, 90.f, 0.f), &level->gameObject());
        Step();  // the unit starts and joins
        unit->TrySetOwner(owner);
        // Bot units are not listed here; a test that wants one in the list adds it by hand.
        if (owner == PlayerId::Human) level->AddHumanUnit(unit);
        return unit;
    }

    static void RaiseTechUp(const std::string& previousId, const char* newId) {
        CentralBus::Raise(Quarn::Events::TechUp(PlayerId::Human, previousId,
                                                engine::Prefab<Unit>::Load(std::string("Test/Units/") + newId)));
    }

    // Searches the level's children afresh on each call, so replacements are found as well as
    // placed units.
    std::vector<Unit*> UnitsWithId(const std::string& id) const {
        std::vector<Unit*> found;
        for (Unit* u : level->GetComponentsInChildren<Unit>())
            if (u->Id() == id) found.push_back(u);
        return found;
    }

    Level* level = nullptr;
    Completions completions;
};

// The first unit goes between 0.28 and 0.32 s, the second by 0.42 s and the completion comes by
// 0.52 s. The listed bot unit and the bow must survive, since both the owner and the id have to
// match. Two replacements at the end show that listing the first unit twice does not replace it
// twice.
TEST_F(LevelTechUp, TheHumansUnitsOfTheIdAreReplacedATenthOfASecondApart) {
    engine::Ref<Unit> first = Place("sword", PlayerId::Human, {1.f, 0.f, 2.f});
    engine::Ref<Unit> second = Place("sword", PlayerId::Human, {3.f, 0.f, 2.f});
    engine::Ref<Unit> bots = Place("sword", PlayerId::Bot1, kBotTile);
    engine::Ref<Unit> bow = Place("bow", PlayerId::Human);
    level->AddHumanUnit(bots.Get());  // listed, but not the record's player's
    level->AddHumanUnit(first.Get());  // listed already

    RaiseTechUp("sword", "sword_up");
    RunFor(0.28f);
    EXPECT_TRUE(first);
    RunFor(0.04f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    ASSERT_EQ(UnitsWithId("sword_up").size(), 1u);
    const Unit* replacement = UnitsWithId("sword_up").front();
    EXPECT_EQ(replacement->gameObject().parent(), &level->gameObject());
    EXPECT_LT(glm::distance(replacement->transform().position(), glm::vec3(1.f, 0.f, 2.f)), 1e-5f);
    EXPECT_LT(glm::distance(replacement->transform().forward(), glm::vec3(1.f, 0.f, 0.f)), 1e-5f);
    EXPECT_EQ(completions.count, 0);

    RunFor(0.1f);
    EXPECT_FALSE(second);
    RunFor(0.1f);
    EXPECT_EQ(completions.count, 1);
    EXPECT_EQ(UnitsWithId("sword_up").size(), 2u);
    EXPECT_TRUE(bots);
    EXPECT_TRUE(bow);
}

// With nothing to replace there are no further gaps, so the completion falls where the first
// replacement otherwise would.
TEST_F(LevelTechUp, AnIdThatNoUnitHasCompletesAfterTheFirstWait) {
    Place("bow", PlayerId::Human);
    RaiseTechUp("rifle", "sword_up");
    RunFor(0.28f);
    EXPECT_EQ(completions.count, 0);
    RunFor(0.04f);
    EXPECT_EQ(completions.count, 1);
}

// A template of the replaced id, a unit destroyed during the wait and a second tech-up while the
// first one runs: each walk ends, touches no freed unit and replaces every live listed unit once.
TEST_F(LevelTechUp, OverlappingTechUpsAndDestroyedUnitsEndWithoutTouchingFreedUnits) {
    Place("sword", PlayerId::Human);
    engine::Ref<Unit> doomed = Place("sword", PlayerId::Human);
    Place("sword", PlayerId::Human);
    // Old and new id are the same, so a walk that kept looking for units with the id would find
    // its own replacements and never end.
    RaiseTechUp("sword", "sword");
    RunFor(0.1f);
    engine::Destroy(&doomed->gameObject());
    RunFor(0.25f);
    // Raised at 0.35 s, after the first walk has begun to replace units and before it is through
    // with them. Of three units one was destroyed, so two must remain.
    RaiseTechUp("sword", "sword");
    EXPECT_TRUE(RunUntil([&] { return completions.count == 2; }, 3.f));
    RunFor(1.f);
    EXPECT_EQ(completions.count, 2);
    EXPECT_EQ(UnitsWithId("sword").size(), 2u);
}

// Both walks find the same unit, yet only one may replace it; each still raises its own
// completion.
TEST_F(LevelTechUp, TwoTechUpsInOneFrameReplaceAUnitOnce) {
    Place("sword", PlayerId::Human);
    RaiseTechUp("sword", "sword_up");
    RaiseTechUp("sword", "sword_up");
    EXPECT_TRUE(RunUntil([&] { return completions.count == 2; }, 3.f));
    RunFor(0.5f);
    EXPECT_TRUE(UnitsWithId("sword").empty());
    EXPECT_EQ(UnitsWithId("sword_up").size(), 1u) << "a unit on its way out is not replaced again";
}

TEST_F(LevelTechUp, ATechUpWithoutATemplateReplacesNothingAndStillCompletes) {
    engine::Ref<Unit> sword = Place("sword", PlayerId::Human);
    engine::LogCapture log;
    CentralBus::Raise(Quarn::Events::TechUp(PlayerId::Human, "sword", {}));
    RunFor(0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "TechUp of \"sword\" has no new unit template"), 1);
    EXPECT_EQ(completions.count, 1);
    EXPECT_TRUE(sword);
}

// The level goes during the first wait, so the running walk must end without a completion. The
// second event, raised when the level is gone, must not bring one either.
TEST_F(LevelTechUp, ADestroyedLevelRaisesNothingMore) {
    Place("sword", PlayerId::Human);
    RaiseTechUp("sword", "sword_up");
    RunFor(0.1f);
    engine::Destroy(&level->gameObject());
    RunFor(1.f);
    RaiseTechUp("sword", "sword_up");
    RunFor(1.f);
    EXPECT_EQ(completions.count, 0);
}

}  // namespace
}  // namespace board_test
