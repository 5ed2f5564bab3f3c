/*
 * Runs tweens and sequences through simulated frames and checks the values they write, the
 * callbacks they make and the state of their handles afterwards. A test makes a tween with a
 * lambda or a component as its receiver, advances the clock with Step or RunFor, and then reads
 * what was written. The easing curves are evaluated directly, without frames. Lambdas capture
 * locals by reference, so a tween must not be stepped after the test body that made it has
 * returned.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Tween/TweenSystem.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

class Tweens : public testing_support::EngineTest {};

TEST(Easing, EveryCurveRunsFromZeroToOneAndKnownPointsMatch) {
    // The loop walks the enumerators by number, so it covers a curve only if its value lies
    // between Linear and InOutBounce. The cast index in the message tells which one failed.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-5f) << "ease " << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-5f) << "ease " << e;
    }
    struct Case {
        Ease ease;
        float t, value;
    };
    // The points follow from the usual formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InExpo at 0.5 is 2^-5 = 0.03125. InBack is
    // negative at half time because that curve first pulls back below its start.
    for (const Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InQuad, 0.5f, 0.25f},
                         Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::OutCubic, 0.5f, 0.875f},
                         Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::InQuint, 0.5f, 0.03125f},
                         Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::OutSine, 1.f / 3.f, 0.5f},
                         Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::OutBounce, 0.5f, 0.765625f},
                         Case{Ease::InBack, 0.5f, -0.0876975f}, Case{Ease::InOutQuart, 0.75f, 0.96875f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << "ease " << static_cast<int>(c.ease);
    }
    // Tweens made without a call to Ease depend on this constant, as the 7.5 expected at half time
    // in the next test shows.
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(Tweens, AValueTweenStepsWithTheDefaultEaseAndCallsBack) {
    std::vector<float> values;
    int completions = 0;
    tween::Value(0.f, 10.f, 0.5f, [&](float v) { values.push_back(v); }).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    // The value callback runs once per frame: 0.25 s at 60 frames per second gives 15 calls.
    ASSERT_EQ(values.size(), 15u);
    EXPECT_NEAR(values.back(), 7.5f, 1e-3f);  // out-quad at half time
    RunFor(1.f);
    // The 0.5 s tween needs 30 frames. The other 45 frames of this run must add no further call.
    EXPECT_EQ(values.size(), 30u);
    EXPECT_FLOAT_EQ(values.back(), 10.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TransformTweensReachTheirEndValues) {
    SceneObject* parent = SceneObject::Create("parent");
    // The offset parent makes world and local positions differ. If Move took its target as a local
    // position, the child would end at world x = 10 instead of 0.
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    SceneObject* child = SceneObject::Create("child", parent);
    Transform& t = child->transform();
    tween::Move(t, {0.f, 5.f, 0.f}, 0.2f).Ease(Ease::Linear);
    // This curve overshoots its end on the way, yet the scale is compared exactly below, so the
    // last step has to land on the end value itself.
    tween::Scale(t, 2.f, 0.3f).Ease(Ease::InOutBack);
    RunFor(0.5f);
    EXPECT_NEAR(t.position().y, 5.f, 1e-4f);
    EXPECT_NEAR(t.position().x, 0.f, 1e-4f);
    EXPECT_EQ(t.localScale(), glm::vec3(2.f));
    tween::LocalMove(t, {1.f, 1.f, 1.f}, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.f));
    // Only y is tweened. The x and z left by the move before must come through unchanged.
    tween::LocalMoveY(t, -3.f, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.f, -3.f, 1.f));
}

// Stand-ins for a fade group and for something drawn in a colour.
struct FadeGroup : Component {
    float a = 1.f;
    float alpha() const { return a; }
    void SetAlpha(float value) { a = value; }
};
struct Image : Component {
    // Three different colour channels, so that a fade which wrote to red, green or blue would
    // show.
    Color c{0.2f, 0.4f, 0.6f, 1.f};
    Color color() const { return c; }
    void SetColor(Color value) { c = value; }
};

TEST_F(Tweens, FadesChangeOnlyTheAlpha) {
    SceneObject* object = SceneObject::Create("ui");
    auto* group = object->AddComponent<FadeGroup>();
    auto* image = object->AddComponent<Image>();
    // Fade works on either component: one offers alpha and SetAlpha, the other color and SetColor.
    tween::Fade(*group, 0.f, 0.2f);
    tween::Fade(*image, 0.5f, 0.2f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(group->a, 0.f);
    EXPECT_EQ(image->c, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(Tweens, ASequenceAppendsJoinsWaitsAndCallsBackInTimelineOrder) {
    std::vector<std::string> events;
    SceneObject* plate = SceneObject::Create("plate");
    // The start value lies below the tween's own range, so the check after the first step fails if
    // the joined tween has not written anything yet.
    float wall = -1.f;
    Sequence seq = tween::NewSequence();
    // The scale runs from 0 to 0.1 s and the joined value from 0 to 0.2 s. The interval then
    // starts at the end of the longer one and reaches 0.3 s, where the callback sits. That makes
    // the duration 0.3 and not the 0.4 of the summed parts.
    seq.Append(tween::Scale(plate->transform(), 1.5f, 0.1f).OnComplete([&] { events.push_back("scaled"); }))
        .Join(tween::Value(-0.38f, 0.f, 0.2f, [&](float v) { wall = v; }).OnComplete([&] { events.push_back("walls"); }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { events.push_back("callback"); });
    seq.OnComplete([&] { events.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.3f);
    Step();
    EXPECT_GT(wall, -0.38f);
    // With the single step before, ten frames or about 0.167 s have passed: beyond the end of the
    // scale at 0.1 s, but short of the walls at 0.2 s.
    RunFor(0.15f);
    EXPECT_EQ(events, (std::vector<std::string>{"scaled"}));
    RunFor(0.25f);
    // The callback and the end of the sequence fall on the same time, 0.3 s. The callback must
    // still come first.
    EXPECT_EQ(events, (std::vector<std::string>{"scaled", "walls", "callback", "sequence"}));
    EXPECT_FLOAT_EQ(wall, 0.f);
    EXPECT_EQ(plate->transform().localScale(), glm::vec3(1.5f));
}

TEST_F(Tweens, DelayedCallsCountTheirOwnClock) {
    Time::SetTimeScale(0.f);
    int game = 0, unscaled = 0;
    tween::DelayedCall(0.3f, [&] { ++game; });
    tween::DelayedCall(0.3f, [&] { ++unscaled; }, Clock::Unscaled);
    RunFor(0.5f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1.f);
    // The delay on the game clock stood still while the time scale was zero, so it needs its full
    // 0.3 s now.
    RunFor(0.5f);
    EXPECT_EQ(game, 1);
}

TEST_F(Tweens, AnInfiniteYoyoLoopGoesBackAndForthForEver) {
    float value = 0.f;
    // A loop count of -1 means no end, and Yoyo plays each second round backwards.
    Tween loop = tween::Value(0.f, 1.f, 1.f, [&](float v) { value = v; }).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
    RunFor(1.5f);
    // At 1.5 s the second round is half done, so the value is 1 - 0.5 = 0.5. The tolerance of 0.02
    // leaves room for one frame, which moves the value by 1/60.
    EXPECT_NEAR(value, 0.5f, 0.02f);  // on the way back
    RunFor(0.5f);
    EXPECT_NEAR(value, 0.f, 0.02f);
    RunFor(100.f);
    EXPECT_TRUE(loop.IsActive());
}

TEST_F(Tweens, RelativeRestartAndKill) {
    SceneObject* object = SceneObject::Create("o");
    object->transform().SetLocalPosition({1.f, 2.f, 3.f});
    // Relative makes the target an offset from the position at the start: (1, 2, 3) + (1, 0, 0) =
    // (2, 2, 3).
    tween::LocalMove(object->transform(), {1.f, 0.f, 0.f}, 0.1f).Relative();
    RunFor(0.2f);
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(2.f, 2.f, 3.f));

    float value = 0.f;
    int completions = 0;
    Tween t = tween::Value(0.f, 1.f, 1.f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    RunFor(0.5f);
    // Restart writes the start value at once; the check below comes before any further frame.
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.f);
    // Without the restart this would bring the tween to its full second and end it. After the
    // restart it is only half way.
    RunFor(0.5f);
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);

    Tween u = tween::Value(0.f, 1.f, 1.f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    Step();
    // With true, Kill first jumps to the end value and reports completion, both before it returns.
    // The plain Kill above does neither.
    u.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_EQ(completions, 1);
    Step();
    // Both tweens of this part and the move before them must be gone from the system, not just
    // inactive to their handles.
    EXPECT_EQ(Runtime::GetSystem<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(Tweens, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
    SceneObject* icon = SceneObject::Create("icon");
    int calls = 0;
    Tween t = tween::Scale(icon->transform(), 2.f, 1.f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    SceneObject* linked = SceneObject::Create("linked");
    // A value tween only knows a lambda, so it has to be linked to an object to end with it. The
    // scale tween above is bound through its transform.
    Tween v = tween::Value(0.f, 1.f, 1.f, [&](float) { ++calls; }).LinkTo(*linked);
    Step(2);
    // Drops the calls of the first two frames, so that the limit below covers only those made from
    // the destruction on.
    calls = 0;
    Destroy(icon);
    Destroy(linked);
    Step(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(v.IsActive());
    EXPECT_LE(calls, 3);  // the frame of the destruction still steps
    const int before = calls;
    Step(3);
    EXPECT_EQ(calls, before);
}

TEST_F(Tweens, UnscaledTweensIgnoreTheTimeScale) {
    Time::SetTimeScale(0.f);
    float scaled = 0.f, unscaled = 0.f;
    tween::Value(0.f, 1.f, 0.2f, [&](float v) { scaled = v; });
    tween::Value(0.f, 1.f, 0.2f, [&](float v) { unscaled = v; }).Unscaled();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
}

TEST_F(Tweens, CompletingATweenFromItsOwnCallbacksCompletesItOnce) {
    int completions = 0;
    Tween t = tween::Value(0.f, 1.f, 0.05f, [](float) {});
    // The callbacks are attached in a statement of their own because the lambda uses t, which must
    // already hold the tween.
    t.OnUpdate([&] {
        // This is true in the last update, just when the tween is about to complete by itself. The
        // two completions must count as one.
        if (t.Elapsed() >= t.Duration()) t.Complete();
    }).OnComplete([&] { ++completions; });
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);

    // A sequence whose own callback completes it.
    int sequenceCompletions = 0;
    float value = 0.f;
    Sequence seq = tween::NewSequence();
    // The callback sits at time zero, so it completes the sequence before the appended tween has
    // played. That tween must still be brought to its end value of 1.
    seq.AppendCallback([&] { seq.Complete(); })
        .Append(tween::Value(0.f, 1.f, 0.1f, [&](float v) { value = v; }));
    seq.OnComplete([&] { ++sequenceCompletions; });
    RunFor(0.2f);
    EXPECT_EQ(sequenceCompletions, 1);
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(Tweens, TheTweensOfASequenceEndWithIt) {
    struct Case {
        const char* how;
        bool destroyLink;
        bool kill;
    };
    for (const Case c : {Case{"played out", false, false}, Case{"killed", false, true}, Case{"link destroyed", true, false}}) {
        SceneObject* link = SceneObject::Create("link");
        // The handle is kept although the tween goes into a sequence, so that its state can be
        // read once the outer sequence has ended. The nesting is two levels deep to show that the
        // end is passed all the way down.
        Tween inner = tween::Value(0.f, 1.f, 0.05f, [](float) {});
        Sequence nested = tween::NewSequence();
        nested.Append(inner);
        Sequence outer = tween::NewSequence();
        outer.Append(nested);
        outer.LinkTo(*link);
        // One frame of the three that the tween needs, so the kill and the destruction strike
        // while it is running.
        Step();
        if (c.kill) outer.Kill();
        if (c.destroyLink) Destroy(link);
        RunFor(0.2f);
        EXPECT_FALSE(outer.IsActive()) << c.how;
        EXPECT_FALSE(nested.IsActive()) << c.how;
        EXPECT_FALSE(inner.IsActive()) << c.how;
    }
}

}  // namespace
