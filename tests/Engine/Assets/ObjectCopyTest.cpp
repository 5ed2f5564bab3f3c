/*
 * Checks that instantiating a live object tree copies its current state and points its inner
 * references at the copy. The fixture writes a template named Machine, instantiates it and keeps
 * it as the original, next to an unrelated object outside the tree. Tests change the original,
 * copy it and compare the two. Components append their hook calls to one shared list, which is
 * cleared before the step under test so that only the calls of that step remain.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/ObjectCopy.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Scene.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace copying {
// Shared by all components, with entries such as "Arm.Created" in the order in which the hooks
// ran.
std::vector<std::string> hooks;

// Places a handle inside a nested struct, so the copy has to look for references below the top
// level of fields as well.
struct Span {
    int from = 0;
    Ref<SceneObject> end;
    static void Fields(FieldList<Span>& f) { f("from", &Span::from)("end", &Span::end); }
};

class Tunable : public Asset {
public:
    int level = 0;
    static void Fields(FieldList<Tunable>& f) { f("level", &Tunable::level); }
};

class Part : public Component {
public:
    int value = 0;
    std::string label;
    Ref<SceneObject> target;
    Ref<Part> peer;
    std::vector<Ref<Part>> others;
    Span span;
    Tunable* tunable = nullptr;
    Prefab<SceneObject> spawn;
    Event<> onPoke;
    int pokes = 0;          // not a field: a copy starts from zero
    // Recorded inside Created, because a check after the copy could not tell whether the handle
    // was set before or after the hook.
    bool peerAtCreated = false;

    void Poke() { ++pokes; }
    static void Fields(FieldList<Part>& f) {
        f("value", &Part::value)("label", &Part::label)("target", &Part::target)("peer", &Part::peer);
        f("others", &Part::others)("span", &Part::span)("tunable", &Part::tunable)("spawn", &Part::spawn);
        f("onPoke", &Part::onPoke);
        f.Method("Poke", &Part::Poke);
    }

protected:
    void Created() override {
        peerAtCreated = static_cast<bool>(peer);
        Record("Created");
    }
    void Enabled() override { Record("Enabled"); }
    void Started() override { Record("Started"); }

private:
    void Record(const char* hook) { hooks.push_back(gameObject().name() + "." + hook); }
};

// A part with fields of its own on top of the base's.
class Gear final : public Part {
public:
    float ratio = 1.f;
    // Base returns the list itself, so the fields of Part and the extra one are declared in a
    // single chain.
    static void Fields(FieldList<Gear>& f) { f.Base<Part>()("ratio", &Gear::ratio); }
};

class Unlisted final : public Component {};
}  // namespace copying

namespace {
using copying::Gear;
using copying::Part;

class ObjectCopy : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        ClassRegistry& registry = ClassRegistry::Global();
        ENGINE_ASSET(registry, copying::Tunable);
        ENGINE_COMPONENT(registry, copying::Part);
        ENGINE_COMPONENT(registry, copying::Gear);
    }
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::SetRoot(files.root());
        copying::hooks.clear();
        files.Write("Data/Tune", R"({"type": "copying.Tunable", "level": 3})");
        files.Write("Bits/Spark", R"({"name": "Spark"})");
        files.Write("Machine", R"({"name": "Machine", "layer": 5, "position": [1, 2, 3], "components": [
            {"type": "copying.Gear", "value": 1, "label": "drive", "target": "Arm", "peer": "Arm/Hand",
             "others": [".", "Arm"], "span": {"from": 4, "end": "Arm/Hand"}, "tunable": "Data/Tune",
             "spawn": "Bits/Spark", "ratio": 2.5, "onPoke": [{"target": "Arm/Hand", "method": "Poke"}]}],
            "children": [
              {"name": "Arm", "scale": [2, 2, 2], "components": [{"type": "copying.Part", "peer": "."}],
               "children": [{"name": "Hand", "components": [{"type": "copying.Part"}]}]},
              {"name": "Spare", "active": false, "components": [{"type": "copying.Part"}]}]})");
        outside = SceneObject::Create("Outside");
        machine = Instantiate(AssetDatabase::LoadTemplate("Machine"));
        Step();
        // Building the original and running the first step have filled the list, so it is emptied
        // and each test sees only what its own actions cause.
        copying::hooks.clear();
    }

    // An empty path means the root itself. The path must lead to an existing object that carries a
    // Part, since neither lookup is checked.
    static Part& PartAt(SceneObject& root, const char* path) {
        SceneObject& object = path[0] ? root.transform().Find(path)->gameObject() : root;
        return *object.GetComponent<Part>();
    }

    testing_support::TempAssets files;
    SceneObject* outside = nullptr;
    SceneObject* machine = nullptr;
};

TEST_F(ObjectCopy, CarriesTheLiveFieldsAndShapeOfTheTree) {
    auto& drive = *machine->GetComponent<Gear>();
    // These values differ from the 1 and 2.5 in the template, so finding them in the copy proves
    // that it was made from the live object and not from the file.
    drive.value = 7;
    drive.ratio = 4.f;
    drive.pokes = 3;
    PartAt(*machine, "Arm/Hand").SetEnabled(false);
    machine->transform().SetLocalPosition({5.f, 0.f, 0.f});

    SceneObject* copy = Instantiate(*machine, outside);

    EXPECT_EQ(copy->name(), "Machine");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().parent(), &outside->transform());
    // The local position is carried over, so under a new parent the copy keeps the same offset
    // rather than the same place in the world.
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(5.f, 0.f, 0.f));
    ASSERT_EQ(copy->children().size(), 2u);
    EXPECT_EQ(copy->transform().Find("Arm")->localScale(), glm::vec3(2.f));
    EXPECT_FALSE(copy->transform().Find("Spare")->gameObject().activeSelf());
    // Whether a component is enabled is copied too, although Part does not declare it among its
    // fields.
    EXPECT_FALSE(PartAt(*copy, "Arm/Hand").enabled());

    auto* gear = copy->GetComponent<Gear>();
    ASSERT_NE(gear, nullptr) << "a component of the same class, fields of its base included";
    EXPECT_NE(gear, &drive);
    EXPECT_EQ(gear->value, 7);
    EXPECT_EQ(gear->ratio, 4.f);
    EXPECT_EQ(gear->label, "drive");
    EXPECT_EQ(gear->span.from, 4);
    EXPECT_EQ(gear->tunable, drive.tunable) << "data assets are shared";
    EXPECT_EQ(gear->spawn, drive.spawn);
    EXPECT_EQ(gear->pokes, 0) << "what is not a declared field starts fresh";
}

TEST_F(ObjectCopy, HandlesAndWiredCallbacksIntoTheTreePointAtTheCopy) {
    auto& drive = *machine->GetComponent<Gear>();
    // Gives the original one handle that leaves the tree, beside those from the template that stay
    // inside it. The copy must keep the first and redirect the others.
    drive.target = outside;
    // This listener is added in code, while the template wired the call to Poke on the hand. Only
    // the wired one is expected on the copy.
    drive.onPoke.AddListener(Delegate<void()>::Owned(outside, [] { copying::hooks.push_back("run-time listener"); }));

    SceneObject* copy = Instantiate(*machine);
    auto& gear = *copy->GetComponent<Gear>();
    Part& hand = PartAt(*copy, "Arm/Hand");

    EXPECT_EQ(gear.target.Get(), outside) << "a handle to an object outside the tree keeps its target";
    EXPECT_EQ(gear.peer.Get(), &hand);
    EXPECT_EQ(gear.span.end.Get(), &hand.gameObject());
    ASSERT_EQ(gear.others.size(), 2u);
    // The list came from the data as "." and "Arm", so its entries are the component on the copied
    // root and the one on the copied arm, in that order.
    EXPECT_EQ(gear.others[0].Get(), &gear);
    EXPECT_EQ(gear.others[1].Get(), &PartAt(*copy, "Arm"));
    EXPECT_EQ(PartAt(*copy, "Arm").peer.Get(), &gear) << "\".\" in data is the template's root";

    copying::hooks.clear();
    gear.onPoke.Invoke();
    EXPECT_EQ(hand.pokes, 1);
    EXPECT_EQ(PartAt(*machine, "Arm/Hand").pokes, 0) << "the wired callback calls the copy's part";
    EXPECT_TRUE(copying::hooks.empty()) << "run-time listeners stay with the original";
}

TEST_F(ObjectCopy, RunsTheHooksOfANewObjectOnTheCopyOnly) {
    SceneObject* copy = Instantiate(*machine);
    EXPECT_TRUE(copy->GetComponent<Gear>()->peerAtCreated) << "handles are set before Created";
    // Parents come before children, and each object is created and enabled before the next one is
    // reached. Started follows only with the next step.
    EXPECT_EQ(copying::hooks, (std::vector<std::string>{"Machine.Created", "Machine.Enabled", "Arm.Created",
                                                        "Arm.Enabled", "Hand.Created", "Hand.Enabled"}))
        << "the inactive Spare is not woken";
    copying::hooks.clear();
    Step();
    EXPECT_EQ(copying::hooks, (std::vector<std::string>{"Machine.Started", "Arm.Started", "Hand.Started"}));
    copying::hooks.clear();
    // An object that was inactive when copied gets its Created and Enabled hooks on its first
    // activation.
    copy->transform().Find("Spare")->gameObject().SetActive(true);
    EXPECT_EQ(copying::hooks, (std::vector<std::string>{"Spare.Created", "Spare.Enabled"}));
}

TEST_F(ObjectCopy, ACopyOfACopyRefersToItself) {
    SceneObject* first = Instantiate(*machine);
    SceneObject* second = Instantiate(*first);
    // With the intermediate copy gone, a handle or callback still pointing into it could not pass
    // the checks below.
    DestroyImmediate(first);
    auto& gear = *second->GetComponent<Gear>();
    EXPECT_EQ(gear.peer.Get(), &PartAt(*second, "Arm/Hand"));
    EXPECT_EQ(gear.others[1].Get(), &PartAt(*second, "Arm"));
    gear.onPoke.Invoke();
    EXPECT_EQ(PartAt(*second, "Arm/Hand").pokes, 1);
}

TEST_F(ObjectCopy, AComponentOfAnUnregisteredClassStopsTheCopyBeforeAnythingIsBuilt) {
    // The unlisted component sits on a child, below valid components. The unchanged root count and
    // the empty hook list show that the copy stops before any part of the tree is built or woken.
    machine->transform().Find("Arm")->gameObject().AddComponent<copying::Unlisted>();
    const std::size_t roots = SceneManager::ActiveScene().rootObjects().size();
    EXPECT_THROW(Instantiate(*machine), std::logic_error);
    EXPECT_EQ(SceneManager::ActiveScene().rootObjects().size(), roots);
    EXPECT_TRUE(copying::hooks.empty());
}

}  // namespace
