/*
 * Fires projectile templates at swordsmen in a fight and checks who loses health and when the shot
 * disappears. The tests place the units first, enter the fight, then call Fire; the returned
 * reference turns empty once the shot is destroyed, which is how they see the end of a flight.
 */
#include "Scripts/Units/Projectile.h"
#include "tests/Scripts/Units/UnitFixture.h"

namespace units_test {
namespace {

using Quarn::Kolvane::Projectile;

class ProjectileTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        level = BuildLevel({{glm::vec3(0.f), PlayerId::Bot1}, {{1.5f, 0.f, 0.8f}, PlayerId::Bot1}});
    }

    // A shot of the template at `from`, fired at `target` with the given opposing list.
    static engine::Ref<Projectile> Fire(const char* shot, glm::vec3 from, Unit& target, const FightTile::UnitList& enemies) {
        // The shot flies at 1.5 units a second and takes 10 health. It receives its own shared
        // copy of the opposing list, so the caller's list may be a temporary.
        Projectile* projectile = engine::Instantiate(engine::Prefab<Projectile>::Load(shot), from, engine::Identity());
        projectile->Fire(target, 1.5f, 10.f, 0.3f, false, {}, std::make_shared<FightTile::UnitList>(enemies));
        return projectile;
    }
};

TEST_F(ProjectileTest, AShotHitsTheFirstOpposingUnitInItsPathAndOnlyThatOne) {
    Unit* target = Spawn("Units/Sword", {0.6f, 0.f, 0.f});
    // This unit stands halfway to the target and 0.05 beside the line, so the shot has to notice
    // units near its path and not just the one it was aimed at.
    Unit* inTheWay = Spawn("Units/Sword", {0.3f, 0.f, 0.05f});
    EnterFight();
    const engine::Ref<Projectile> shot = Fire("Units/Arrow", glm::vec3(0.f, 0.05f, 0.f), *target, {target, inTheWay});
    EXPECT_TRUE(RunUntil([&] { return !shot; }, 1.f));
    EXPECT_EQ(Combat(*inTheWay).CurrentHealth(), 90.f);
    EXPECT_EQ(Combat(*target).CurrentHealth(), 100.f);
}

TEST_F(ProjectileTest, AShotThatComesNearNobodyIsGoneAfterFlyingOneUnit) {
    // The target is about 2.15 away, beyond the one unit a shot flies, and the other unit is about
    // 0.48 off the line of flight, so neither is struck.
    Unit* target = Spawn("Units/Sword", {2.f, 0.f, 0.8f});
    Unit* aside = Spawn("Units/Sword", {0.3f, 0.f, -0.4f});
    EnterFight();
    const float start = engine::Time::time();
    const engine::Ref<Projectile> shot = Fire("Units/Arrow", glm::vec3(0.f), *target, {target, aside});
    EXPECT_TRUE(RunUntil([&] { return !shot; }, 2.f));
    // One unit at 1.5 a second takes about 0.67 s; two frames of slack cover the rounding to whole
    // frames.
    EXPECT_NEAR(engine::Time::time() - start, 1.f / 1.5f, 2.f / 60.f);
    EXPECT_EQ(Combat(*target).CurrentHealth(), 100.f);
    EXPECT_EQ(Combat(*aside).CurrentHealth(), 100.f);
}

TEST_F(ProjectileTest, AHitScanShotHitsItsTargetWhereverItStands) {
    Unit* target = Spawn("Units/Sword", {0.f, 0.f, 0.7f});
    EnterFight();
    target->transform().SetPosition({30.f, 0.f, 30.f});
    const engine::Ref<Projectile> shot = Fire("Units/Bullet", glm::vec3(0.f), *target, {target});
    // No frame has run since the shot was fired, so the damage must be done inside the call to
    // Fire, although the target is over 42 units away. The shot object itself goes in the next
    // frame.
    EXPECT_EQ(Combat(*target).CurrentHealth(), 90.f);
    Step();
    EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace units_test
