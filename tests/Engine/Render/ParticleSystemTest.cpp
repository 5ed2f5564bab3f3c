/*
 * Checks the life of a particle system: emission, the particle limit, stopping, collisions and
 * what happens when it has finished. Simple cases add a system to an empty object and keep its
 * defaults; the others write a burst template to a temporary asset folder and instantiate it. Time
 * moves in frames of 1/60 s, so the expected counts follow from rate times time. Collision tests
 * use boxes in a fake ray cast, and a small component notes who was reported to have been hit.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderClasses.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeRayCast.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace {
// Counts collision reports and keeps the latest other party. The same type sits on the system and
// on the object hit, so both directions of the report can be checked.
class CollisionRecorder final : public Component, public ParticleCollisionHandler {
public:
    void OnParticleCollision(SceneObject& other) override {
        ++calls;
        last = &other;
    }
    int calls = 0;
    SceneObject* last = nullptr;
};

class Particles : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { engine::RegisterRenderClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::SetRoot(assets.root());
    }

    // A burst template: fast particles along +z, no gravity, colliding with layer 30 and dying there.
    // Templates are loaded once: each variant of it needs a name of its own.
    ParticleSystem* MakeBurst(const std::string& extra = "", const std::string& name = "Burst") {
        // 60 a second for 0.1 s gives 6 particles, and 1073741824 is 1 << 30, the mask bit of
        // layer 30. The extra text must start with a comma. It comes after the standard fields, so
        // a field repeated there takes the place of the earlier one.
        assets.Write(name, R"({"name": "Burst", "components": [{"type": "engine.ParticleSystem",
            "looping": false, "duration": 0.1, "startSpeed": 30, "startLifetime": 1, "shapeAngle": 0,
            "emissionRate": 60, "collision": true, "collidesWith": 1073741824, "collisionLifetimeLoss": 1)" +
                               extra + "}]}");
        return Instantiate(AssetDatabase::LoadTemplate(name))->GetComponent<ParticleSystem>();
    }

    testing_support::TempAssets assets;
};
}  // namespace

TEST_F(Particles, EmitAtTheirRateUpToTheMaximum) {
    auto* s = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
    s->SetEmissionRate(30.f);
    // 60 frames are one second, so a rate of 30 gives 30 particles, none of which is old enough to
    // die.
    Step(60);
    EXPECT_EQ(s->particleCount(), 30);
    s->SetMaxParticles(10);
    // Read without a step in between: the limit is applied when it is set, not at the next update.
    EXPECT_EQ(s->particleCount(), 10) << "a lowered maximum removes the oldest";
    Step(60);
    EXPECT_EQ(s->particleCount(), 10);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(Particles, AHugeRateFillsTheMaximumAtOnce) {
    auto* s = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
    s->SetMaxParticles(50);
    // Even one frame's share, about 1.7e28 particles, is far beyond what an integer can hold, so
    // the amount has to be limited before it becomes a count.
    s->SetEmissionRate(1e30f);
    Step();
    EXPECT_EQ(s->particleCount(), 50);
}

TEST_F(Particles, AStoppedSystemKeepsItsLiveParticlesUntilTheyDie) {
    auto* s = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
    s->Stop();
    // Emit still works on a stopped system; stopping ends only the emission by rate.
    s->Emit(3);
    EXPECT_FALSE(s->isPlaying());
    Step();
    EXPECT_EQ(s->particleCount(), 3);
    RunFor(5.f);  // the default lifetime
    EXPECT_EQ(s->particleCount(), 0);
}

TEST_F(Particles, ASystemThatDoesNotLoopStopsPlayingAfterItsDurationAndLastParticle) {
    ParticleSystem* s = MakeBurst();
    EXPECT_TRUE(s->isPlaying());
    Step(6);  // 0.1 s at 60 a second
    EXPECT_EQ(s->particleCount(), 6);
    EXPECT_FALSE(s->isEmitting());
    EXPECT_TRUE(s->isPlaying()) << "its particles still live";
    // The last particle appears at about 0.1 s and lives for 1 s, so 1.1 s more outlasts it.
    RunFor(1.1f);
    EXPECT_EQ(s->particleCount(), 0);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Particles, ParticlesDrawFromTheirOwnGeneratorNotTheGlobalOne) {
    Random::InitState(7);
    const float expected = Random::Value();
    // The same seed again: if emitting or stepping took even one number from the global generator,
    // the next value would differ from the expected one.
    Random::InitState(7);
    SceneObject::Create("smoke")->AddComponent<ParticleSystem>()->Emit(50);
    Step(10);
    EXPECT_FLOAT_EQ(Random::Value(), expected);
}

TEST_F(Particles, CollisionsWithAnObjectAreCountedPerFrameAndReportedToBothSides) {
    testing_support::FakeRayCast rays;
    SceneObject* counter = SceneObject::Create("counter");
    counter->transform().SetPosition({0, 0, 2});
    counter->SetLayer(30);
    // The sizes are half extents, so the box reaches from z = 1.9 to z = 2.1.
    rays.AddBox(*counter, {1, 1, 0.1f});
    auto* onCounter = counter->AddComponent<CollisionRecorder>();
    SceneObject* wall = SceneObject::Create("other layer");
    wall->transform().SetPosition({0, 0, 1});
    // It stands in front of the counter, right in the particles' path, so they reach the counter
    // only if the layer mask lets them through.
    rays.AddBox(*wall, {1, 1, 0.1f});  // layer 0: not collided with

    ParticleSystem* s = MakeBurst();
    auto* onSystem = s->gameObject().AddComponent<CollisionRecorder>();
    int hits = 0, framesWithHits = 0;
    // At 30 units a second a particle moves 0.5 a frame and needs about four frames to reach the
    // counter. Emission ends after six frames, so 30 are ample.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // The count covers the latest frame only, so it has to be read after each step and added
        // up.
        const int now = s->GetCollisionEvents(*counter);
        hits += now;
        if (now > 0) ++framesWithHits;
        EXPECT_EQ(s->GetCollisionEvents(*wall), 0);
    }
    EXPECT_EQ(hits, 6) << "every particle hits the counter once and dies there";
    EXPECT_EQ(s->particleCount(), 0);
    EXPECT_EQ(onCounter->calls, framesWithHits) << "one notification per frame with collisions";
    EXPECT_EQ(onCounter->last, &s->gameObject());
    EXPECT_EQ(onSystem->calls, framesWithHits);
    EXPECT_EQ(onSystem->last, counter);
}

TEST_F(Particles, ParticlesThatSurviveACollisionBounceBack) {
    testing_support::FakeRayCast rays;
    SceneObject* wall = SceneObject::Create("wall");
    wall->SetLayer(30);
    wall->transform().SetPosition({0, 0, 2});
    rays.AddBox(*wall, {1, 1, 0.1f});
    // These fields replace the burst's own: a hit costs no lifetime, the full speed is kept on
    // bouncing, and 5 s of life keep the particles alive until they are checked.
    ParticleSystem* s = MakeBurst(R"(, "collisionLifetimeLoss": 0, "bounce": 1, "startLifetime": 5)");
    // The last particle leaves at about 0.1 s and meets the wall some 0.06 s later, so after 20
    // frames, a third of a second, they have all turned back.
    Step(20);
    ASSERT_GT(s->particleCount(), 0);
    for (const Particle& p : s->particles()) {
        // The wall's near face is at 2 - 0.1 = 1.9; the small margin is for float error.
        EXPECT_LE(p.position.z, 1.9f + 1e-4f) << "never beyond the wall";
        EXPECT_LT(p.velocity.z, 0.f);
    }
}

TEST_F(Particles, BadDataNamesTheFileAndField) {
    assets.Write("Bad", R"({"components": [{"type": "engine.ParticleSystem", "maxParticles": "many"}]})");
    try {
        // The error may come from loading or from instantiating, so both calls stand inside the
        // try block.
        AssetDatabase::LoadTemplate("Bad");
        Instantiate(AssetDatabase::LoadTemplate("Bad"));
        FAIL() << "expected an error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("engine.ParticleSystem.maxParticles"), std::string::npos) << e.what();
    }
}

TEST_F(Particles, AFinishedSystemDoesWhatItsStopActionSays) {
    // As the cases show, 0 leaves the object active, 1 deactivates it and 2 destroys it. For a
    // destroyed object the active value is not looked at.
    const struct {
        const char* data;
        bool destroyed, active;
    } cases[] = {{"", false, true},
                 {R"(, "stopAction": 0)", false, true},
                 {R"(, "stopAction": 1)", false, false},
                 {R"(, "stopAction": 2)", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The case's index gives each template its own name, Burst0 to Burst3, because a name
        // already loaded would bring back the earlier data. The Ref turns false once its object is
        // destroyed, so it can still be tested afterwards.
        const Ref<SceneObject> effect(&MakeBurst(c.data, "Burst" + std::to_string(&c - cases))->gameObject());
        // The particles die by about 1.1 s: at 0.5 s some still live and hold the stop action
        // back, and at 1.5 s none are left.
        RunFor(0.5f);
        ASSERT_TRUE(effect) << "it still has live particles";
        EXPECT_TRUE(effect->activeSelf());
        RunFor(1.f);
        ASSERT_EQ(!effect, c.destroyed);
        if (!effect) continue;
        EXPECT_EQ(effect->activeSelf(), c.active);
        DestroyImmediate(effect.Get());
    }
}

TEST_F(Particles, AStoppedSystemTakesItsStopActionOnceItsLastParticleDies) {
    auto* s = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
    s->SetStopAction(ParticleStopAction::Disable);
    RunFor(1.f);
    ASSERT_GT(s->particleCount(), 0);
    s->Stop();
    // The youngest particle was emitted just before the stop and lives for 5 s, so after 4.5 s the
    // object has to be active still, and after 5.5 s it is not.
    RunFor(4.5f);  // the default lifetime is 5 s
    EXPECT_TRUE(s->gameObject().activeSelf());
    RunFor(1.f);
    EXPECT_FALSE(s->gameObject().activeSelf());
    // Woken again it plays again, and takes its stop action again.
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    RunFor(5.5f);
    EXPECT_FALSE(s->gameObject().activeSelf());
}

TEST_F(Particles, ALoopingSystemNeverFinishes) {
    auto* s = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
    s->SetStopAction(ParticleStopAction::Destroy);
    const Ref<SceneObject> effect(&s->gameObject());
    // Destroy is set so that a wrongly finished system would be gone, which the Ref would show.
    RunFor(12.f);  // past two of its 5 s durations
    EXPECT_TRUE(effect);
}
