/*
 * Writes small JSON files into a temporary asset root and checks what the asset database makes of
 * them: data assets, object templates, prefab fields and scenes. The demo classes declare their
 * fields and methods through Fields, and the fixture registers them so that the "type" strings in
 * the files can be resolved. A typical test writes files, loads them, instantiates the result and
 * inspects the live objects. Failing input is checked by the text of the AssetError or of the log.
 * A test that rewrites a path it has already loaded calls Unload before loading it again.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Scene.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace demo {
enum class Kind { None = 0, Big = 2 };

struct Range {
    float low = 0.f;
    float high = 0.f;
    static void Fields(FieldList<Range>& f) { f("low", &Range::low)("high", &Range::high); }
};

// Has one field for each kind of value the tests read: integer, text, enum, colour, nested struct,
// list and a pointer to another data asset. A field left out of the file keeps the initial value
// given here.
class Settings : public Asset {
public:
    int count = 0;
    std::string label;
    Kind kind = Kind::None;
    Color tint;
    Range range;
    std::vector<int> values;
    Settings* next = nullptr;
    static void Fields(FieldList<Settings>& f) {
        f("count", &Settings::count)("label", &Settings::label)("kind", &Settings::kind)("tint", &Settings::tint);
        f("range", &Settings::range)("values", &Settings::values)("next", &Settings::next);
    }
};

class Base : public Component {
public:
    int baseValue = 0;
    static void Fields(FieldList<Base>& f) { f("baseValue", &Base::baseValue); }
};

// Carries the reference and event fields for the template tests, plus counters that show which
// methods ran and when.
class Marker : public Base {
public:
    std::uint8_t small = 0;
    Ref<SceneObject> target;
    Ref<Marker> peer;
    Settings* settings = nullptr;
    Event<> onPoke;
    Event<int> onValue;
    int pokes = 0;
    int lastValue = 0;
    // Stays -1 until Created runs, which then sets 0 for an empty peer or 1 for a resolved one.
    // This tells "never woken" apart from "woken without a peer".
    int createdWithPeer = -1;
    void Poke() { ++pokes; }
    void Take(int v) { lastValue = v; }
    static void Fields(FieldList<Marker>& f) {
        // Pulls in the fields of the base class, so a file can set "baseValue" directly on a
        // demo.Marker component.
        f.Base<Base>();
        f("small", &Marker::small)("target", &Marker::target)("peer", &Marker::peer)("settings", &Marker::settings);
        f("onPoke", &Marker::onPoke)("onValue", &Marker::onValue);
        // Events in the files name their callbacks by these strings. A method must be listed here
        // to be found.
        f.Method("Poke", &Marker::Poke).Method("Take", &Marker::Take);
    }

protected:
    void Created() override { createdWithPeer = peer ? 1 : 0; }
};

class Holder : public Component {
public:
    Prefab<Marker> markerTemplate;
    static void Fields(FieldList<Holder>& f) { f("markerTemplate", &Holder::markerTemplate); }
};
}  // namespace demo

namespace {
class Assets : public testing_support::EngineTest {
protected:
    // Runs once for the whole suite, since the global registry is shared by its tests.
    static void SetUpTestSuite() {
        ClassRegistry& registry = ClassRegistry::Global();
        ENGINE_ASSET(registry, demo::Settings);
        ENGINE_COMPONENT(registry, demo::Base);
        ENGINE_COMPONENT(registry, demo::Marker);
        ENGINE_COMPONENT(registry, demo::Holder);
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The root must be set before a test loads anything, because every asset path is resolved
        // below it. The files member belongs to the fixture object, which the test framework
        // builds anew for each test.
        AssetDatabase::SetRoot(files.root());
    }
    testing_support::TempAssets files;
};

// Returns the message of an AssetError, or "no error" when the load succeeds, so that a search for
// the expected text then fails. An exception of another type is not caught and fails the test by
// itself.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const AssetError& e) {
        return e.what();
    }
    return "no error";
}
}  // namespace

TEST_F(Assets, DataAssetLoadsEveryFieldKindOnceAndIsShared) {
    // A and B name each other through "next", so the load has to end although the references form
    // a circle. In the colour #FF800040 the pairs are red, green, blue and alpha: 80 is 128 and 40
    // is 64, each divided by 255.
    files.Write("Data/A", R"({"type": "demo.Settings", "count": 3, "label": "hi", "kind": 2,
        "tint": "#FF800040", "range": {"low": 1, "high": 2.5}, "values": [1, 2], "next": "Data/B"})");
    files.Write("Data/B", R"({"type": "demo.Settings", "next": "Data/A"})");
    auto* a = AssetDatabase::Load<demo::Settings>("Data/A");
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(a->label, "hi");
    EXPECT_EQ(a->kind, demo::Kind::Big);
    EXPECT_FLOAT_EQ(a->tint.g, 128.f / 255.f);
    EXPECT_FLOAT_EQ(a->tint.a, 64.f / 255.f);
    EXPECT_FLOAT_EQ(a->range.high, 2.5f);
    EXPECT_EQ(a->values, (std::vector<int>{1, 2}));
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->next, a) << "assets may refer to each other";
    // Loading the same path again gives the same object, which is why the pointers are compared
    // and not the contents.
    EXPECT_EQ(AssetDatabase::Load<demo::Settings>("Data/A"), a);
}

TEST_F(Assets, BadDataNamesFileObjectAndField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each expected text is a part of the message, not the whole of it. The value 3000000000 is
    // above the largest 32-bit int, 2147483647, and 1e309 is beyond the range of a double, so the
    // latter is refused as malformed JSON before any field is read.
    const Case cases[] = {
        {R"({"type": "demo.Settings", "count": "3"})", "Assets/Data/X.json: demo.Settings.count: expected an integer"},
        {R"({"type": "demo.Settings", "count": 3000000000})", "demo.Settings.count: integer out of range"},
        {R"({"type": "demo.Settings", "count": 1.5})", "demo.Settings.count: expected an integer"},
        {R"({"type": "demo.Settings", "cuont": 1})", "demo.Settings.cuont: unknown field"},
        {R"({"type": "demo.Settings", "values": [1, "x"]})", "demo.Settings.values[1]: expected an integer"},
        {R"({"type": "demo.Settings", "range": {"low": true}})", "demo.Settings.range.low: expected a number"},
        {R"({"type": "demo.Settings", "tint": "#12"})", "demo.Settings.tint: expected a colour"},
        {R"({"type": "demo.Settings", "next": "Data/Missing"})", "Assets/Data/Missing.json: the file does not exist"},
        {R"({"type": "demo.Nope"})", "type: no data asset class is named 'demo.Nope'"},
        {R"({"count": 1)", "Assets/Data/X.json: malformed JSON"},
        {R"({"type": "demo.Settings", "range": {"low": 1e309}})", "Assets/Data/X.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        files.Write("Data/X", c.json);
        // Each case rewrites Data/X, so whatever is held for that path is dropped and the next
        // load starts from the new text.
        AssetDatabase::Unload();
        EXPECT_NE(ErrorOf([] { AssetDatabase::Load<demo::Settings>("Data/X"); }).find(c.expected), std::string::npos)
            << c.json << " gave: " << ErrorOf([] { AssetDatabase::Load<demo::Settings>("Data/X"); });
    }
}

TEST_F(Assets, TemplateInstantiatesWithResolvedReferencesBeforeHooks) {
    files.Write("Data/S", R"({"type": "demo.Settings", "count": 7})");
    // The paths in "target" and "peer" are relative to the root of the template: "Right" is its
    // child and "." is the root itself. For the peer, the path names the object and the Marker on
    // it is looked up.
    files.Write("Units/Pair", R"({
        "name": "Pair", "layer": 10, "position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": [{"type": "demo.Marker", "baseValue": 4, "small": 200, "target": "Right",
                        "peer": "Right", "settings": "Data/S",
                        "onPoke": [{"target": "Right", "method": "Poke"}],
                        "onValue": [{"target": ".", "method": "Take"}, {"target": "Right", "method": "Poke"}]}],
        "children": [{"name": "Right", "active": false, "components": [{"type": "demo.Marker"}]}]})");
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    SceneObject* pair = Instantiate(AssetDatabase::LoadTemplate("Units/Pair"), parent);
    auto* left = pair->GetComponent<demo::Marker>();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(pair->name(), "Pair");
    EXPECT_EQ(pair->layer(), 10);
    // The position in the file is local, so the parent's 10 and the template's 1 add up to 11 on
    // the x axis.
    EXPECT_EQ(pair->transform().position(), glm::vec3(11.f, 2.f, 3.f));
    // A turn of 90 degrees about y brings the forward direction from +z to +x.
    EXPECT_NEAR(pair->transform().forward().x, 1.f, 1e-5f);
    EXPECT_EQ(left->baseValue, 4);
    EXPECT_EQ(left->small, 200);
    EXPECT_EQ(left->settings->count, 7);
    EXPECT_EQ(left->createdWithPeer, 1) << "references resolve before Created";
    SceneObject* right = &pair->transform().Find("Right")->gameObject();
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(left->target.Get(), right);
    EXPECT_EQ(left->peer.Get(), right->GetComponent<demo::Marker>());
    left->onPoke.Invoke();
    left->onValue.Invoke(5);
    EXPECT_EQ(left->lastValue, 5);
    // One call comes from onPoke and one from onValue, whose argument 5 is dropped because Poke
    // takes none. Right is inactive, yet its methods can still be called.
    EXPECT_EQ(right->GetComponent<demo::Marker>()->pokes, 2) << "a method without the argument fits too";
}

TEST_F(Assets, BaseTemplatesAndNestedInstancesMergeOverrides) {
    // A derived template is merged over its base: components are matched by type and children by
    // name. What matches is overridden field by field, and what does not match is added.
    files.Write("Units/Unit", R"({"name": "Unit", "components": [{"type": "demo.Marker", "baseValue": 1, "small": 2}],
        "children": [{"name": "Body", "scale": [1, 1, 1]}, {"name": "Head"}]})");
    files.Write("Units/Big", R"({"base": "Units/Unit", "name": "Big",
        "components": [{"type": "demo.Marker", "small": 9}],
        "children": [{"name": "Body", "scale": [2, 2, 2]}, {"name": "Hat"}]})");
    // Two instances of the same template, each with overrides of its own. Only the second turns
    // its Head off, so the check on the first one shows that the override does not leak into the
    // shared template.
    files.Write("Army", R"({"children": [
        {"template": "Units/Big", "name": "First", "position": [1, 0, 0], "components": [{"type": "demo.Marker", "peer": "."}]},
        {"template": "Units/Big", "name": "Second", "children": [{"name": "Head", "active": false}]}]})");
    SceneObject* army = Instantiate(AssetDatabase::LoadTemplate("Army"));
    ASSERT_EQ(army->children().size(), 2u);
    SceneObject& first = *army->children()[0];
    auto* marker = first.GetComponent<demo::Marker>();
    // The value 1 comes from Unit, two steps down, while small goes from 2 in Unit to 9 in Big.
    // The override in Army sets only the peer and leaves both alone.
    EXPECT_EQ(marker->baseValue, 1);
    EXPECT_EQ(marker->small, 9);
    EXPECT_EQ(marker->peer.Get(), marker) << "'.' is the nested instance's own root";
    EXPECT_EQ(first.transform().Find("Body")->localScale(), glm::vec3(2.f));
    // Body and Head are inherited, and Hat, which has no match in the base, is appended after them
    // at index 2.
    ASSERT_EQ(first.children().size(), 3u);
    EXPECT_EQ(first.children()[2]->name(), "Hat");
    EXPECT_FALSE(army->children()[1]->transform().Find("Head")->gameObject().activeSelf());
    EXPECT_TRUE(first.transform().Find("Head")->gameObject().activeSelf());
}

TEST_F(Assets, PrefabFieldReadsTheTemplatePrototypeAndInstantiates) {
    files.Write("Units/Unit", R"({"components": [{"type": "demo.Marker", "baseValue": 5}]})");
    files.Write("Spawner", R"({"components": [{"type": "demo.Holder", "markerTemplate": "Units/Unit"}]})");
    // The field wants a template with a demo.Marker on it, but Spawner carries only a demo.Holder,
    // so using it must fail.
    files.Write("Wrong", R"({"components": [{"type": "demo.Holder", "markerTemplate": "Spawner"}]})");
    auto* holder = Instantiate(AssetDatabase::LoadTemplate("Spawner"))->GetComponent<demo::Holder>();
    EXPECT_EQ(holder->markerTemplate->baseValue, 5);
    EXPECT_EQ(holder->markerTemplate->createdWithPeer, -1) << "the prototype never wakes";
    // Instantiating through a typed prefab returns the component on the new object. Created has
    // run on it and found no peer, hence 0 where the prototype still has -1.
    demo::Marker* spawned = Instantiate(holder->markerTemplate, {0.f, 0.f, 4.f}, Identity());
    EXPECT_EQ(spawned->baseValue, 5);
    EXPECT_EQ(spawned->createdWithPeer, 0);
    EXPECT_EQ(spawned->transform().position().z, 4.f);
    EXPECT_NE(ErrorOf([] { Instantiate(AssetDatabase::LoadTemplate("Wrong")); }).find("has no component of the field's class"),
              std::string::npos);
}

TEST_F(Assets, BrokenTemplateFailsWholeWithoutWakingAnything) {
    // The component on Root is valid and the failing reference sits on its child. The empty scene
    // at the end therefore shows that a tree which fails part way leaves nothing behind, not even
    // its valid root.
    files.Write("Broken", R"({"name": "Root", "components": [{"type": "demo.Marker"}],
        "children": [{"name": "Kid", "components": [{"type": "demo.Marker", "peer": "Nobody"}]}]})");
    files.Write("Unknown", R"({"name": "Root", "children": [{"name": "Kid", "components": [{"type": "demo.Nope"}]}]})");
    files.Write("Loop", R"({"base": "Loop"})");
    files.Write("NumberName", R"({"name": 5})");
    files.Write("ListName", R"({"name": "Root", "children": [{"name": ["Kid"]}]})");
    EXPECT_NE(ErrorOf([] { Instantiate(AssetDatabase::LoadTemplate("Broken")); }).find("Root/Kid: demo.Marker.peer: no object at 'Nobody'"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { Instantiate(AssetDatabase::LoadTemplate("Unknown")); }).find("Assets/Unknown.json: Root/Kid: no component class is named 'demo.Nope'"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { AssetDatabase::LoadTemplate("Loop"); }).find("its own base"), std::string::npos);
    // Only LoadTemplate is called here, so a name of the wrong type is already refused at load
    // time and not first when an instance is made.
    for (const char* path : {"NumberName", "ListName"})
        EXPECT_NE(ErrorOf([=] { AssetDatabase::LoadTemplate(path); }).find(".json: name: expected a text"), std::string::npos)
            << path;
    EXPECT_TRUE(SceneManager::ActiveScene().rootObjects().empty());
}

TEST_F(Assets, ATemplateNodeOfTheWrongShapeIsAnErrorNamingTheFileAndObject) {
    // The expected texts include the file, and for a child also its path from the root, such as
    // Root/Kid.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "Root", "children": [{"name": "Kid", "$instance": 1}]})", "Assets/Odd.json: Root/Kid:"},
        {R"({"name": "Root", "components": [3]})", "Assets/Odd.json: every component needs a \"type\""},
        {R"({"name": "Root", "components": [{"type": 7}]})", "Assets/Odd.json: every component needs a \"type\""},
        {R"({"name": "Root", "children": [5]})", "Assets/Odd.json: every child must be an object"},
    };
    for (const auto& [json, expected] : cases) {
        files.Write("Odd", json);
        AssetDatabase::Unload();
        const std::string error = ErrorOf([] { Instantiate(AssetDatabase::LoadTemplate("Odd")); });
        EXPECT_NE(error.find(expected), std::string::npos) << json << " gave: " << error;
    }
    EXPECT_TRUE(SceneManager::ActiveScene().rootObjects().empty());
}

TEST_F(Assets, SceneFileLoadsByNameAndResourcesLoadByName) {
    files.Write("Scenes/Start", R"({"objects": [
        {"name": "A", "components": [{"type": "demo.Marker", "target": "B"}]}, {"name": "B"}]})");
    files.Write("Resources/Setup", R"({"type": "demo.Settings", "count": 2})");
    // The scene is requested by its bare name and found under Scenes. Its contents are checked
    // only after Step.
    SceneManager::LoadScene("Start");
    Step();
    Scene& scene = SceneManager::ActiveScene();
    EXPECT_EQ(scene.name(), "Start");
    ASSERT_EQ(scene.rootObjects().size(), 2u);
    EXPECT_EQ(scene.rootObjects()[0]->GetComponent<demo::Marker>()->target.Get(), scene.rootObjects()[1].get());
    EXPECT_EQ(Resources::Load<demo::Settings>("Setup")->count, 2);
    LogCapture log;
    // A missing resource gives null and a logged error, whereas the loads above throw an
    // AssetError. The log capture has to exist before the call to see that message.
    EXPECT_EQ(Resources::Load<demo::Settings>("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Assets/Resources/Missing.json"));
}

TEST_F(Assets, BrokenSceneFileIsReportedAsBrokenNotAsMissing) {
    files.Write("Scenes/Broken", R"({"objects": [{"name": 5}]})");
    LogCapture log;
    SceneManager::LoadScene("Broken");
    Step();
    // The parse failure must reach the log with its file name and cause. The general "couldn't be
    // loaded" message must not appear, as it would hide that the file exists but is broken.
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Assets/Scenes/Broken.json: name: expected a text"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "couldn't be loaded"));
}

TEST_F(Assets, EveryInstanceIsAFreshTreeWhoseReferencesPointIntoItself) {
    files.Write("Units/Pair", R"({"name": "Pair", "components": [{"type": "demo.Marker", "baseValue": 4, "peer": "Right",
        "onPoke": [{"target": "Right", "method": "Poke"}]}],
        "children": [{"name": "Right", "components": [{"type": "demo.Marker"}]}]})");
    const TemplateAsset& pair = AssetDatabase::LoadTemplate("Units/Pair");
    SceneObject* first = Instantiate(pair);
    auto* firstLeft = first->GetComponent<demo::Marker>();
    // The first instance is changed and its callback invoked before the second is made, so any
    // state shared with the template or between instances would show up in the checks below.
    firstLeft->baseValue = 99;
    firstLeft->onPoke.Invoke();
    SceneObject* second = Instantiate(pair);
    auto* left = second->GetComponent<demo::Marker>();
    auto* right = second->transform().Find("Right")->gameObject().GetComponent<demo::Marker>();
    EXPECT_EQ(left->baseValue, 4) << "a change to one instance leaves the template as designed";
    EXPECT_EQ(left->peer.Get(), right);
    EXPECT_EQ(left->createdWithPeer, 1);
    left->onPoke.Invoke();
    EXPECT_EQ(right->pokes, 1) << "the callback is bound to this instance, not to the first or the prototype";
    DestroyImmediate(first);
    EXPECT_EQ(Instantiate(pair)->GetComponent<demo::Marker>()->baseValue, 4);
}

namespace {
// A file of `levels` objects N0/N1/..., each the only child of the one above.
std::string NestedObjects(int levels) {
    // The first loop opens the objects and the second closes them. Two levels give {"name": "N0",
    // "children": [{"name": "N1", "children": []}]}.
    std::string json;
    for (int i = 0; i < levels; ++i) json += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < levels; ++i) json += "]}";
    return json;
}

// Builds the path of the innermost object for the same numbering: three levels give N0/N1/N2.
std::string PathOfLevels(int levels) {
    std::string path;
    for (int i = 0; i < levels; ++i) path += (i ? "/N" : "N") + std::to_string(i);
    return path;
}
}  // namespace

TEST_F(Assets, ObjectsNestAtMostTheLimitInOneFile) {
    const std::string tooDeep = ": objects nest deeper than 256 levels";
    files.Write("Deepest", NestedObjects(kMaxTemplateNesting));
    SceneObject* object = Instantiate(AssetDatabase::LoadTemplate("Deepest"));
    int levels = 1;
    // Walks down through the only child of each object. The count starts at 1 because the root is
    // a level too.
    for (; !object->children().empty(); ++levels) object = object->children().front().get();
    EXPECT_EQ(levels, kMaxTemplateNesting);
    // One level too many and thousands too many must give the same message, naming the first
    // object beyond the limit, N256 at level 257. The whole depth of the file does not matter.
    for (int levels : {kMaxTemplateNesting + 1, 5000}) {
        files.Write("Deep", NestedObjects(levels));
        AssetDatabase::Unload();
        const std::string error = ErrorOf([] { AssetDatabase::LoadTemplate("Deep"); });
        EXPECT_NE(error.find("Assets/Deep.json: " + PathOfLevels(kMaxTemplateNesting + 1) + tooDeep), std::string::npos)
            << levels << " levels gave: " << error.substr(0, 200) << "..." << error.substr(error.size() - 100);
    }
    // The list of objects in a scene file adds no level of its own, so the same path is reported
    // as for a template.
    files.Write("Scenes/Deep", R"({"objects": [)" + NestedObjects(5000) + "]}");
    LogCapture log;
    SceneManager::LoadScene("Deep");
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Assets/Scenes/Deep.json: " + PathOfLevels(kMaxTemplateNesting + 1)));
}

TEST_F(Assets, NestedTemplatesAndBasesCountTowardsTheLimitWhicheverLoadsFirst) {
    // T0 holds an instance of T1, which holds one of T2...: the instance and the template's root
    // count as two levels, so a chain of 128 templates is 255 levels deep and one of 129 is 257.
    const auto writeChain = [this](int templates) {
        for (int i = 0; i + 1 < templates; ++i)
            files.Write("Chain/T" + std::to_string(i), R"({"name": "T)" + std::to_string(i) +
                                                           R"(", "children": [{"template": "Chain/T)" +
                                                           std::to_string(i + 1) + R"(", "name": "I"}]})");
        files.Write("Chain/T" + std::to_string(templates - 1), R"({"name": "Leaf"})");
    };
    // T0 to T126 each add a root and an instance, and T127 is a single leaf: 2 * 127 + 1 = 255.
    writeChain(128);
    EXPECT_EQ(AssetDatabase::LoadTemplate("Chain/T0").height(), 255);
    // Rewrites T127, until now the leaf, so that it holds an instance of the new leaf T128.
    writeChain(129);
    const std::pair<bool, const char*> cases[] = {
        {false, "Assets/Chain/T128.json: Leaf: objects nest deeper than 256 levels"},
        {true, "Assets/Chain/T0.json: T0/I: objects nest deeper than 256 levels"},
    };
    for (const auto& [innerFirst, expected] : cases) {
        // Drops the templates of the shorter chain in the first pass and those of the previous
        // case in the second. Otherwise the load order under test would not be the real one.
        AssetDatabase::Unload();
        // With the inner templates loaded first, T1 is already known to be 255 levels high. T0
        // adds two more, so the error names T0/I. Loading from T0 instead runs into the limit at
        // the leaf, on level 257.
        if (innerFirst)
            for (int i = 128; i > 0; --i) AssetDatabase::LoadTemplate("Chain/T" + std::to_string(i));
        const std::string error = ErrorOf([] { AssetDatabase::LoadTemplate("Chain/T0"); });
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    // A long line of bases that never repeats, so it is not the "its own base" error. Each base
    // counts as a level although no object here has a child.
    for (int i = 0; i < 2000; ++i)
        files.Write("Bases/B" + std::to_string(i), R"({"base": "Bases/B)" + std::to_string(i + 1) + R"("})");
    files.Write("Bases/B2000", R"({"name": "Last"})");
    EXPECT_NE(ErrorOf([] { AssetDatabase::LoadTemplate("Bases/B0"); }).find("objects nest deeper than 256 levels"),
              std::string::npos);
}

TEST_F(Assets, AValueNestedTooDeepIsRefusedNamingTheObject) {
    // A value inside a component has a limit of its own, 32 levels, separate from the 256 for
    // objects. The error names the object that holds the value.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "[";
    for (int i = 0; i < 100000; ++i) deep += "]";
    files.Write("DeepValue", R"({"name": "Root", "children": [{"name": "Kid", "components": [
        {"type": "demo.Marker", "small": )" + deep + "}]}]}");
    EXPECT_NE(ErrorOf([] { AssetDatabase::LoadTemplate("DeepValue"); })
                  .find("Assets/DeepValue.json: Root/Kid: a value nests deeper than 32 levels"),
              std::string::npos);
}
