/*
 * Runs animators and a sequence player frame by frame and checks states, events, logged errors and
 * playback time. A controller written as JSON supplies parameters, states and transitions; a test
 * sets parameters, calls Step, and reads the current state or the frames recorded by a receiver on
 * the same object. A step lasts 1/60 s, so the frame counts in the tests follow directly from the
 * clip lengths in the data.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationClasses.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace anim_test {
// Stores the frame number of each hit, so a test can check the spacing of events as well as their
// count. It sits in a named namespace because a template below refers to it as anim_test.Receiver.
class Receiver : public Component {
public:
    std::vector<int> hitFrames;
    void OnHit() { hitFrames.push_back(Time::frameCount()); }
    static void Fields(FieldList<Receiver>& f) { f.Method("OnHit", &Receiver::OnHit); }
};
}  // namespace anim_test
namespace {

// Idle and Walk follow the Walking flag, and Attack is entered from Idle by its trigger. Attack
// has no conditions on its way out, only an exit time of 2 passes, which at a length of 0.5 is one
// second. Its event lies at 0.25 s, halfway through each pass. Dead has no transitions of its own
// and does not loop, so the unit stays there.
constexpr const char* kUnit = R"({
  "type": "engine.AnimatorController",
  "defaultState": "Idle",
  "parameters": [
    {"name": "Attack", "kind": "trigger"}, {"name": "Die", "kind": "trigger"},
    {"name": "Walking", "kind": "bool"}, {"name": "AttackSpeed", "kind": "float", "value": 1}
  ],
  "states": [
    {"name": "Idle", "length": 1,
     "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]},
                     {"to": "Walk", "conditions": [{"parameter": "Walking", "mode": "if"}]}]},
    {"name": "Walk", "length": 0.5,
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Walking", "mode": "ifNot"}]}]},
    {"name": "Attack", "length": 0.5, "speedParameter": "AttackSpeed",
     "events": [{"time": 0.25, "function": "OnHit"}],
     "transitions": [{"to": "Idle", "exitTime": 2, "conditions": []}]},
    {"name": "Dead", "length": 1, "loop": false}
  ],
  "anyStateTransitions": [{"to": "Dead", "conditions": [{"parameter": "Die"}]}]
})";

class Animators : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        engine::RegisterAnimationClasses();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, anim_test::Receiver);
    }
    testing_support::TempAssets assets;
    // Both pointers are borrowed from the unit object that SetUp creates, so neither may be used
    // after its component is destroyed.
    Animator* animator = nullptr;
    anim_test::Receiver* receiver = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::SetRoot(assets.root());
        assets.Write("Anim/Unit", kUnit);
        SceneObject* unit = SceneObject::Create("unit");
        receiver = unit->AddComponent<anim_test::Receiver>();
        animator = unit->AddComponent<Animator>();
        animator->SetController(AssetDatabase::Load<AnimatorController>("Anim/Unit"));
    }
};

TEST_F(Animators, TriggersBoolsAndExitTimesMoveBetweenStates) {
    // The default state is current as soon as the controller is set, before the first step.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Walking", true);
    Step();
    // A transition without an exit time is taken on the next step, although the Idle clip is one
    // second long and has barely begun.
    EXPECT_EQ(animator->CurrentState(), "Walk");
    animator->SetBool("Walking", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Attack");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Attack");
    Step(59);  // two passes of 0.5 s
    EXPECT_EQ(animator->CurrentState(), "Attack");
    // The exit falls at about 60 frames. Checking just before it and then stepping two frames
    // leaves room for rounding in the summed frame times.
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Die");
    Step(5);
    EXPECT_EQ(animator->CurrentState(), "Dead");  // the any-state transition does not repeat itself
    EXPECT_LT(animator->NormalizedTime(), 0.1f);
    // Two seconds pass in a clip of one second, so a time that was not held at the end would go
    // beyond 1.
    Step(120);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.f);  // a clip that does not loop holds its end
}

TEST_F(Animators, AnEventFiresOncePerPassAndTheSpeedParameterScalesTheClip) {
    animator->SetTrigger("Attack");
    // The hits are expected at 0.25 s and 0.75 s, one in each pass and 30 frames apart.
    Step(60);  // one second: the attack clip plays twice
    ASSERT_EQ(receiver->hitFrames.size(), 2u);
    EXPECT_NEAR(receiver->hitFrames[1] - receiver->hitFrames[0], 30, 1);  // float sums of 1/60 s

    receiver->hitFrames.clear();
    animator->Play("Attack");
    // At half speed the event at 0.25 s of the clip comes after 0.5 s, about frame 30, and the
    // next one only after 1.5 s, about frame 90. The 59 frames below can therefore hold just one
    // hit.
    animator->SetFloat("AttackSpeed", 0.5f);
    Step(59);
    EXPECT_EQ(receiver->hitFrames.size(), 1u);
    // Speed 0 freezes the clip. At the half speed set above, 100 more frames would otherwise have
    // reached the second hit.
    animator->SetSpeed(0.f);
    Step(100);
    EXPECT_EQ(receiver->hitFrames.size(), 1u);
}

TEST_F(Animators, UnknownNamesAreLoggedAndAnEventWithoutReceiverIsAnError) {
    LogCapture capture;
    animator->SetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool("Attack"));  // a trigger is not a bool
    // One warning comes from the unknown trigger name and one from reading a trigger as a bool.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    Destroy(receiver);
    animator->Play("Attack");
    // Twenty frames are a third of a second, just past the event at 0.25 s and well before the one
    // in the second pass.
    Step(20);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animation event 'OnHit' of state 'Attack' on 'unit' has no receiver"));
}

TEST_F(Animators, BadControllerDataNamesTheAssetAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Expected texts that end in a colon fix only the asset and field path and leave the wording
    // after it open. Indices in the path count from 0.
    const Case cases[] = {
        {R"({"type": "engine.AnimatorController", "states": []})", "Anim/Bad: engine.AnimatorController.states: "},
        {R"({"type": "engine.AnimatorController", "states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
         "Anim/Bad: engine.AnimatorController.states[0].transitions[0].to: no state named 'B'"},
        {R"({"type": "engine.AnimatorController", "parameters": [{"name": "x", "kind": "int"}], "states": [{"name": "A"}]})",
         "Anim/Bad: engine.AnimatorController.parameters[0].kind: unknown value 'int'"},
        {R"({"type": "engine.AnimatorController", "parameters": [{"name": "t", "kind": "trigger"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "t", "mode": "greater"}]}]}]})",
         "Anim/Bad: engine.AnimatorController.states[0].transitions[0].conditions[0].mode: 'greater' does not apply"},
        {R"({"type": "engine.AnimatorController", "states": [{"name": "A", "length": 0}]})",
         "Anim/Bad: engine.AnimatorController.states[0].length: "},
    };
    for (const Case& c : cases) {
        assets.Write("Anim/Bad", c.json);
        // Every case reuses the same path, so the database is emptied to have the newly written
        // text read.
        AssetDatabase::Unload();
        try {
            AssetDatabase::Load<AnimatorController>("Anim/Bad");
            ADD_FAILURE() << c.message;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(Animators, ATemplateWiresTheControllerAndTheEventReceiver) {
    assets.Write("Units/Archer", R"({"name": "Archer", "components": [
        {"type": "anim_test.Receiver"}, {"type": "engine.Animator", "controller": "Anim/Unit", "speed": 2}]})");
    SceneObject* archer = Instantiate(AssetDatabase::LoadTemplate("Units/Archer"));
    auto* a = archer->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentState(), "Idle");
    // The parameter starts at the value given in the controller, so the clip runs at 2 times 1,
    // the component speed times the speed parameter.
    EXPECT_FLOAT_EQ(a->GetFloat("AttackSpeed"), 1.f);
    a->SetTrigger("Attack");
    // Ten frames at double speed cover a third of a second of the clip, which passes the first hit
    // but not the one at 0.75 s.
    Step(10);  // double speed: the hit at 0.25 s of the clip comes after 1/8 s
    EXPECT_EQ(archer->GetComponent<anim_test::Receiver>()->hitFrames.size(), 1u);
}

TEST_F(Animators, ASequencePlayerAdvancesEachRootAtItsSpeed) {
    SequencePlayer* player = SceneObject::Create("timeline")->AddComponent<SequencePlayer>();
    player->SetDuration(5.f);
    player->playableGraph().GetRootPlayable(0).SetSpeed(2.0);
    // The player has a single root, so index 1 is already out of range.
    EXPECT_THROW(player->playableGraph().GetRootPlayable(1), std::out_of_range);
    player->Play();
    Step(30);
    // Thirty frames are half a second, and at speed 2 the root has advanced by 1.0.
    EXPECT_NEAR(player->playableGraph().GetRootPlayable(0).GetTime(), 1.0, 1e-4);
    // One frame at this speed advances the root by more than 16 seconds, far past the duration of
    // 5, so playback ends within a single step.
    player->playableGraph().GetRootPlayable(0).SetSpeed(1000.0);
    Step();
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
