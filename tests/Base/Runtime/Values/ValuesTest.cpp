/*
 * Exercises value assets that hold one typed value and raise an event when it is set, and the
 * listener components that forward this event to scene objects. Data flows from SetValue on the
 * asset to its direct subscribers and to enabled listeners, which call the methods wired to them
 * in the template. The asset is shared by everyone who loads the same path, and the tests depend
 * on that. The last tests cover how value types are read from data and how poses are taken from
 * transforms.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/Values/ValueListeners.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Math.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace Quarn::Base;
using engine::SceneObject;

namespace {

// Collects what a value or listener reports.
class Recorder : public engine::Component {
public:
    void OnFloat(float v) { floats.push_back(v); }
    std::vector<float> floats;
    // The template finds the method by this string, so it must match the "method" entry in the
    // Listening data.
    static void Fields(engine::FieldList<Recorder>& f) { f.Method("OnFloat", &Recorder::OnFloat); }
};

class ValuesTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        Quarn::Base::RegisterBaseRuntimeClasses();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, Recorder);
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());  // the fixture points the database back at Assets/
        assets.Write("Speed", R"({"type": "Quarn.Base.FloatValue", "value": 1.5})");
        // The target "." stands for the object that carries the listener, so each instance reports
        // to its own Recorder and not to that of another instance.
        assets.Write("Listening", R"({
            "name": "Listening",
            "components": [
                {"type": "Recorder"},
                {"type": "Quarn.Base.FloatValueListener", "value": "Speed",
                 "onValueChanged": [{"target": ".", "method": "OnFloat"}]}
            ]})");
    }

    // Repeated loads give the same instance. A subscription made through one call is therefore
    // seen by a SetValue made through the next.
    FloatValue* Speed() { return engine::AssetDatabase::Load<FloatValue>("Speed"); }
    SceneObject* Listening() { return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Listening")); }

    testing_support::TempAssets assets;
    Recorder direct;  // a plain subscriber on the asset, not on any object
};

TEST_F(ValuesTest, AFreshAssetHasTheDesignersValueAndIsNotSet) {
    EXPECT_EQ(Speed()->Value(), 1.5f);
    EXPECT_FALSE(Speed()->HasBeenSet());
}

TEST_F(ValuesTest, EverySetRaisesTheChangeEventEvenWithTheSameValue) {
    Speed()->AddListener(engine::Bind(&direct, &Recorder::OnFloat));
    // The asset already holds 1.5, so an implementation that skipped equal values would record
    // nothing here.
    Speed()->SetValue(1.5f);
    Speed()->SetValue(1.5f);
    EXPECT_EQ(direct.floats, (std::vector<float>{1.5f, 1.5f}));
    EXPECT_TRUE(Speed()->HasBeenSet());
}

TEST_F(ValuesTest, SetSilentlyChangesTheValueWithoutTellingAnyone) {
    Speed()->AddListener(engine::Bind(&direct, &Recorder::OnFloat));
    Speed()->SetSilently(3.f);
    EXPECT_EQ(Speed()->Value(), 3.f);
    EXPECT_TRUE(Speed()->HasBeenSet());
    EXPECT_TRUE(direct.floats.empty());
    // Setting the value that SetSilently has already stored still raises the event, and the
    // subscriber sees a single 3.
    Speed()->SetValue(3.f);
    EXPECT_EQ(direct.floats, (std::vector<float>{3.f}));
}

TEST_F(ValuesTest, AddingTwiceRegistersTwiceAndOneRemoveTakesBoth) {
    Speed()->AddListener(engine::Bind(&direct, &Recorder::OnFloat));
    Speed()->AddListener(engine::Bind(&direct, &Recorder::OnFloat));
    Speed()->SetValue(2.f);
    EXPECT_EQ(direct.floats.size(), 2u);
    // This delegate is newly made, so removal has to compare target and method and not the
    // identity of the delegate. It drops every match, which is why the 4 set next is not recorded.
    Speed()->RemoveListener(engine::Bind(&direct, &Recorder::OnFloat));
    Speed()->SetValue(4.f);
    EXPECT_EQ(direct.floats.size(), 2u);
}

TEST_F(ValuesTest, AListenerForwardsSetsOnlyWhileEnabledAndFromTheNextSetOn) {
    // This set happens before the listener exists. The 2 can be read through CurrentValue but
    // never reaches the recorder.
    Speed()->SetValue(2.f);
    SceneObject* object = Listening();
    auto* recorder = object->GetComponent<Recorder>();
    auto* listener = object->GetComponent<FloatValueListener>();
    EXPECT_TRUE(recorder->floats.empty()) << "enabling does not push the current value";
    EXPECT_EQ(listener->CurrentValue(), 2.f);

    Speed()->SetValue(3.f);
    // Disabling ends the forwarding, so the 4 is lost and is not delivered later. After enabling
    // again, 5 arrives once; a registration left over from before would deliver it twice.
    listener->SetEnabled(false);
    Speed()->SetValue(4.f);
    listener->SetEnabled(true);
    Speed()->SetValue(5.f);
    EXPECT_EQ(recorder->floats, (std::vector<float>{3.f, 5.f})) << "re-enabled, it is registered once";
}

// Instantiating enables a listener and registers it with the asset, so the order of the two
// Listening calls decides the order of the responses, not the order in which the lambdas are
// added.
TEST_F(ValuesTest, TwoListenersRespondInTheOrderEnabled) {
    SceneObject* first = Listening();
    SceneObject* second = Listening();
    std::vector<std::string> order;
    first->GetComponent<FloatValueListener>()->onValueChanged.AddListener(
        engine::Delegate<void(float)>::Function([&](float) { order.push_back("first"); }));
    second->GetComponent<FloatValueListener>()->onValueChanged.AddListener(
        engine::Delegate<void(float)>::Function([&](float) { order.push_back("second"); }));
    Speed()->SetValue(1.f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ValuesTest, AListenerWithoutAnAssetDoesNothingAndReportsItsMissingValue) {
    // Adding the component and switching it off and on runs the enable and disable paths with no
    // asset assigned, and none of them may throw. Only asking for the value is an error.
    auto* listener = SceneObject::Create("bare")->AddComponent<FloatValueListener>();
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    EXPECT_THROW(listener->CurrentValue(), engine::MissingReferenceError);
}

TEST_F(ValuesTest, EveryValueClassLoadsItsValueType) {
    assets.Write("B", R"({"type": "Quarn.Base.BoolValue", "value": true})");
    // A colour may be written as a hex string, and without alpha digits it is opaque: "#FF0000"
    // gives (1, 0, 0, 1).
    assets.Write("C", R"({"type": "Quarn.Base.ColorValue", "value": "#FF0000"})");
    assets.Write("I", R"({"type": "Quarn.Base.IntValue", "value": -3})");
    assets.Write("P", R"({"type": "Quarn.Base.PositionAndRotationValue",
                          "value": {"position": [1, 2, 3], "rotation": [0, 0, 0, 1]}})");
    // Quaternions are stored as x, y, z, w, so [0, 0, 0, 1] is the identity. The glm::quat
    // constructor takes w first.
    assets.Write("Q", R"({"type": "Quarn.Base.QuaternionValue", "value": [0, 0, 0, 1]})");
    assets.Write("S", R"({"type": "Quarn.Base.StringValue", "value": "hi"})");
    // The keys are capitalised here, unlike the lower-case ones of PositionAndRotationValue above,
    // and each class needs its own spelling.
    assets.Write("T", R"({"type": "Quarn.Base.TransformValue",
                          "value": {"Position": [1, 0, 0], "Rotation": [0, 0, 0, 1], "Scale": [2, 2, 2]}})");
    assets.Write("V2", R"({"type": "Quarn.Base.Vector2Value", "value": [1, 2]})");
    assets.Write("V3", R"({"type": "Quarn.Base.Vector3Value", "value": [1, 2, 3]})");
    using engine::AssetDatabase;
    EXPECT_TRUE(AssetDatabase::Load<BoolValue>("B")->Value());
    EXPECT_EQ(AssetDatabase::Load<ColorValue>("C")->Value(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(AssetDatabase::Load<IntValue>("I")->Value(), -3);
    EXPECT_EQ(AssetDatabase::Load<PositionAndRotationValue>("P")->Value(),
              PositionAndRotation(glm::vec3(1.f, 2.f, 3.f), engine::Identity()));
    EXPECT_EQ(AssetDatabase::Load<QuaternionValue>("Q")->Value(), engine::Identity());
    EXPECT_EQ(AssetDatabase::Load<StringValue>("S")->Value(), "hi");
    EXPECT_EQ(AssetDatabase::Load<TransformValue>("T")->Value(),
              TransformData(glm::vec3(1.f, 0.f, 0.f), engine::Identity(), glm::vec3(2.f)));
    EXPECT_EQ(AssetDatabase::Load<Vector2Value>("V2")->Value(), glm::vec2(1.f, 2.f));
    EXPECT_EQ(AssetDatabase::Load<Vector3Value>("V3")->Value(), glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(ValuesTest, AWrongValueTypeIsRejectedNamingTheField) {
    assets.Write("Bad", R"({"type": "Quarn.Base.IntValue", "value": "three"})");
    try {
        engine::AssetDatabase::Load<IntValue>("Bad");
        // Without this a load that wrongly succeeds would skip the catch block and let the test
        // pass.
        ADD_FAILURE() << "loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Quarn.Base.IntValue.value"), std::string::npos) << e.what();
    }
}

TEST_F(ValuesTest, PositionAndRotationReadsWorldOrLocalPose) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    // A turn of 90 degrees about y carries local +z to world +x. The child at local (0, 0, 1)
    // therefore ends at x = 10 + 1 = 11 and z = 0, apart from rounding in the rotation.
    parent->transform().SetRotation(engine::Euler(0.f, 90.f, 0.f));
    SceneObject* child = SceneObject::Create("child", parent);
    child->transform().SetLocalPosition({0.f, 0.f, 1.f});

    const PositionAndRotation world(child->transform());
    EXPECT_NEAR(world.position.x, 11.f, 1e-5f);
    EXPECT_NEAR(world.position.z, 0.f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(world.rotation, parent->transform().rotation())), 1.f, 1e-5f);

    const PositionAndRotation local(child->transform(), engine::Space::Self);
    // The local pose is read back as it was stored, without going through the parent, so exact
    // comparison works.
    EXPECT_EQ(local.position, glm::vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(local.rotation, engine::Identity());
}

// All zeros is not the identity transform: the rotation has length 0 and the scale is 0. Code that
// wants a neutral pose has to fill in the fields itself.
TEST_F(ValuesTest, ADefaultTransformDataIsAllZeros) {
    const TransformData data;
    EXPECT_EQ(data.Position, glm::vec3(0.f));
    EXPECT_EQ(data.Rotation, glm::quat(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(data.Scale, glm::vec3(0.f));
}

}  // namespace
