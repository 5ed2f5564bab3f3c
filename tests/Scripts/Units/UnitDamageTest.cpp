/*
 * Calls TakeDamage directly on units in a fight and checks health, knock-back, death and the
 * effects shown. No arena is involved: the units enter the fight through the fixture's events.
 * Movement and death take place over the following frames, so the tests step or run time between a
 * hit and what they expect of it.
 */
#include "Engine/Navigation/Navigation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "tests/Scripts/Units/UnitFixture.h"

namespace units_test {
namespace {

constexpr glm::vec3 kPush{0.3f, 0.f, 0.f};

class UnitDamageTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        level = BuildLevel({{glm::vec3(0.f), PlayerId::Human}});
    }

    // A swordsman of the given knock-back resistance, fighting.
    Unit* FightingSwordsman(Unit::PushResistance resistance) {
        // Each resistance gets a template path of its own. For the value 2 this writes
        // Test/Units/Sword_2 with a pushResistance of 2, and the rest comes from the base
        // swordsman.
        const std::string path = "Test/Units/Sword_" + std::to_string(static_cast<int>(resistance));
        assets.Write(path, R"({"base": "Units/Sword", "name": "Sword", "components": [
            {"type": "Quarn.Kolvane.Unit", "pushResistance": )" + std::to_string(static_cast<int>(resistance)) + "}]}");
        Unit* unit = Spawn(path, glm::vec3(0.f));
        EnterFight();
        return unit;
    }

    // How far the unit moves in the first frame after the hit.
    static glm::vec3 FirstFrameOfKnockBack(Unit& unit, bool isCrit) {
        // The hit itself is given before the frame, so the difference holds one frame of movement.
        // The 10 damage, 11.5 if critical, leaves a fresh swordsman alive.
        const glm::vec3 before = unit.transform().position();
        unit.TakeDamage(10.f, kPush, isCrit);
        Step();
        return unit.transform().position() - before;
    }

    std::size_t EffectsNamed(const std::string& name) const {
        std::size_t count = 0;
        // A match adds 1 and a mismatch 0. Only direct children of the level are looked at.
        for (const auto& child : level->gameObject().children()) count += child->name() == name;
        return count;
    }
};

TEST_F(UnitDamageTest, OnlyCriticalHitsKnockALivingUnitBackAtItsResistancesShareOfTheSpeed) {
    const struct {
        Unit::PushResistance resistance;
        bool isCrit;
        float share;
    } cases[] = {
        {Unit::PushResistance::None, false, 0.f},   {Unit::PushResistance::Low, true, 0.8f},
        {Unit::PushResistance::High, true, 0.2f},   {Unit::PushResistance::Immune, true, 0.f},
    };
    Unit* reference = FightingSwordsman(Unit::PushResistance::None);
    const glm::vec3 full = FirstFrameOfKnockBack(*reference, true);
    // The shares are measured against this distance. If it were zero, the rows would all agree
    // with it and prove nothing.
    ASSERT_GT(full.x, 0.001f);
    EXPECT_LT(glm::length(full - glm::vec3(full.x, 0.f, 0.f)), 1e-5f) << "along the push";
    // Removed at once, so that the next unit spawns at the same place without the old one there.
    engine::DestroyImmediate(&reference->gameObject());
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.resistance));
        Unit* unit = FightingSwordsman(c.resistance);
        const glm::vec3 moved = FirstFrameOfKnockBack(*unit, c.isCrit);
        EXPECT_NEAR(moved.x, c.share * full.x, 1e-5f);
        EXPECT_NEAR(moved.z, 0.f, 1e-5f);
        // A share of zero must mean that no knock-back starts, not one that runs at zero speed.
        EXPECT_EQ(Combat(*unit).IsPushed(), c.share > 0.f);
        engine::DestroyImmediate(&unit->gameObject());
    }
}

TEST_F(UnitDamageTest, ACriticalHitDoesMoreDamageAndShowsItsOwnEffect) {
    Unit* unit = FightingSwordsman(Unit::PushResistance::None);
    unit->TakeDamage(20.f, glm::vec3(0.f), true);
    // A critical hit counts 1.15 times: 20 becomes 23 and leaves 77, and the plain hit after it
    // leaves 57.
    EXPECT_FLOAT_EQ(Combat(*unit).CurrentHealth(), 100.f - 20.f * 1.15f);
    unit->TakeDamage(20.f, glm::vec3(0.f), false);
    EXPECT_FLOAT_EQ(Combat(*unit).CurrentHealth(), 100.f - 20.f * 1.15f - 20.f);
    EXPECT_EQ(EffectsNamed("Crit"), 1u);
    EXPECT_EQ(EffectsNamed("Hit"), 1u);
}

TEST_F(UnitDamageTest, AnImmuneUnitDiesInTheHitThatTakesItsHealth) {
    const engine::Ref<Unit> cyclops = Spawn("Units/Cyclops", glm::vec3(0.f));
    EnterFight();
    cyclops->TakeDamage(365.f, kPush, true);  // 419.75 with the critical factor
    EXPECT_FALSE(cyclops->gameObject().IsPendingDestroy());
    // Together the two hits make 420.75, so the cyclops's health must lie above 419.75 and no
    // higher than that sum. An immune unit has no knock-back to wait for and is marked for
    // destruction within the call.
    cyclops->TakeDamage(1.f, kPush, false);
    EXPECT_TRUE(cyclops->gameObject().IsPendingDestroy());
    // The object lives until the end of the frame, so another hit can still reach it; that hit
    // must not bring a second death effect.
    cyclops->TakeDamage(1.f, kPush, false);
    Step();
    EXPECT_FALSE(cyclops);
    EXPECT_EQ(EffectsNamed("Death"), 1u) << "a unit dies once";
}

TEST_F(UnitDamageTest, AUnitWhoseHealthIsGoneIsKnockedBackForHalfASecondThenDies) {
    const engine::Ref<Unit> unit = FightingSwordsman(Unit::PushResistance::High);
    // The hit is not critical and still knocks the unit back, because health falls to -50. Death
    // waits for the end of the knock-back.
    unit->TakeDamage(150.f, kPush, false);
    Step();
    EXPECT_TRUE(Combat(*unit).IsPushed());
    EXPECT_EQ(AnimatorState(*unit), "Idle");
    RunFor(0.25f);
    unit->TakeDamage(10.f, kPush, false);
    EXPECT_FLOAT_EQ(Combat(*unit).CurrentHealth(), -60.f) << "late hits still count";
    EXPECT_EQ(EffectsNamed("Hit"), 2u);
    // About 0.27 s have passed since the first hit. The unit is alive at 0.47 s and gone at 0.57
    // s, so the second hit does not start the half second again.
    RunFor(0.2f);
    EXPECT_TRUE(unit);
    RunFor(0.1f);
    EXPECT_FALSE(unit);
    EXPECT_EQ(EffectsNamed("Death"), 1u);
}

TEST_F(UnitDamageTest, AKnockBackEndsOnTheNavigationSurface) {
    Unit* unit = FightingSwordsman(Unit::PushResistance::None);
    // The push would carry the unit far beyond the single tile, yet it has to stop at the edge of
    // the surface.
    unit->TakeDamage(10.f, {30.f, 0.f, 0.f}, true);
    RunFor(0.6f);
    const glm::vec3 at = unit->transform().position();
    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::Navigation::SamplePosition(at, hit, 1.f));
    // The sample gives the nearest point of the surface, so a distance near zero means the unit
    // stands on it.
    EXPECT_LT(hit.distance, 0.01f);
    EXPECT_LE(at.x, 1.01f);
}

TEST_F(UnitDamageTest, AKnockBackEndIsHeldInsideTheScreenAtHeightZero) {
    // The pixel limits below depend on this size, and ClampToScreen takes no camera, so the screen
    // and the main camera are set up before the first call.
    engine::Screen::SetSize(800, 600);
    engine::SceneObject* view = engine::SceneObject::Create("Main Camera");
    view->transform().SetPositionAndRotation({0.f, 10.f, 0.f}, engine::Euler(90.f, 0.f, 0.f));
    engine::Camera* camera = view->AddComponent<engine::Camera>();
    camera->SetMainCamera(true);

    const glm::vec3 inside = UnitCombatBehavior::ClampToScreen({0.2f, 0.3f, 0.1f});
    // A point already on the screen keeps x and z and loses its height.
    EXPECT_LT(glm::distance(inside, glm::vec3(0.2f, 0.f, 0.1f)), 1e-4f);
    for (const glm::vec3 far : {glm::vec3(500.f, 0.f, 0.f), glm::vec3(-500.f, 2.f, -500.f), glm::vec3(0.f, 0.f, 500.f)}) {
        const glm::vec3 held = UnitCombatBehavior::ClampToScreen(far);
        EXPECT_EQ(held.y, 0.f);
        const glm::vec3 screen = camera->WorldToScreenPoint(held);
        // The allowed area runs from 10% to 90% of the width, 80 to 720 of 800, and from 10% to
        // 80% of the height, 60 to 480 of 600. Half a pixel allows for rounding.
        EXPECT_GE(screen.x, 80.f - 0.5f);
        EXPECT_LE(screen.x, 720.f + 0.5f);
        EXPECT_GE(screen.y, 60.f - 0.5f);
        EXPECT_LE(screen.y, 480.f + 0.5f);
    }
}

}  // namespace
}  // namespace units_test
