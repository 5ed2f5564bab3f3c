/*
 * Checks the health bar of a single swordsman on a one-tile level. Setup brings the unit into the
 * fight, where its bar is found; the tests then damage it and read the clip values held by the
 * bar's sprites.
 */
#include "Engine/Render/Renderer.h"
#include "tests/Scripts/Units/UnitFixture.h"

namespace units_test {
namespace {

using Quarn::Kolvane::HealthBar;

class HealthBarTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        level = BuildLevel({{glm::vec3(0.f), PlayerId::Human}});
        unit = Spawn("Units/Sword", glm::vec3(0.f));
        EnterFight();
        bar = Combat(*unit).Bar();
    }

    // The clip grows with lost health, from 0 at full health to 1 at none. Inactive children are
    // searched too, because the bar is hidden before the first hit and after death.
    float Clip(const char* part) const {
        for (engine::SpriteRenderer* r : bar->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->gameObject().name() == part) return r->material().GetFloat("_ClipUvRight");
        ADD_FAILURE() << "no part " << part;
        return -1.f;
    }

    engine::Ref<Unit> unit;
    engine::Ref<HealthBar> bar;
};

TEST_F(HealthBarTest, TheFillDropsAtOnceAndTheTrailingFillFollowsNeverSlowerThanHalfAFillASecond) {
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(Clip("Fill"), 0.f);
    unit->TakeDamage(30.f, glm::vec3(0.f), false);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_NEAR(Clip("Fill"), 0.3f, 1e-6f);
    EXPECT_EQ(Clip("Trail"), 0.f);
    Step();
    EXPECT_NEAR(Clip("Trail"), 0.3f * 10.f / 60.f, 1e-5f) << "a gap of 0.3 closes at 3 a second at first";
    float previous = Clip("Trail");
    while (Clip("Trail") < 0.3f) {
        Step();
        // The first step of 0.05 is a sixth of the gap, but near the fill the floor of 0.5 a
        // second takes over, about 0.0083 a frame. The remaining distance caps the bound, so the
        // last, shorter step passes.
        EXPECT_GE(Clip("Trail") - previous, std::min(0.5f / 60.f, 0.3f - previous) - 1e-6f);
        previous = Clip("Trail");
        ASSERT_LT(engine::Time::time(), 5.f);
    }
    EXPECT_FLOAT_EQ(Clip("Trail"), 0.3f) << "it lands on the fill";
    EXPECT_NEAR(Clip("Fill"), 0.3f, 1e-6f);
}

TEST_F(HealthBarTest, TheBarHidesWhenItsUnitDies) {
    unit->TakeDamage(60.f, glm::vec3(0.f), false);
    unit->TakeDamage(60.f, glm::vec3(0.f), false);
    // The two hits take 120 from 100 health. No frame runs after them, so the bar object is still
    // there to be read.
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_GE(Clip("Fill"), 1.f);
}

}  // namespace
}  // namespace units_test
