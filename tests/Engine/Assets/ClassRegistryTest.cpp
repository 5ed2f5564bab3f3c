/*
 * Checks how C++ class names turn into the dotted names used in data files, and how a registry
 * finds classes by that name or by their type. Most registry tests fill a local ClassRegistry, so
 * what they list does not reach the global one. The reset test uses the global registry, because
 * that is the one which has to survive Runtime::Reset.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Runtime.h"

using namespace engine;

namespace registry_test {
class Gauge : public Component {
public:
    int level = 0;
    void Fill() { level = 100; }
    static void Fields(FieldList<Gauge>& f) { f("level", &Gauge::level).Method("Fill", &Gauge::Fill); }
};
class Palette : public Asset {};
// Is never listed successfully; it serves as the class that tries to take the name of another.
class Impostor : public Component {};
}  // namespace registry_test

namespace {

TEST(DottedName, IsTheCppNameWithDotsAndNoAnonymousNamespace) {
    struct Case {
        const char* qualified;
        const char* dotted;
    };
    // An anonymous namespace vanishes together with its separator, a leading "::" is dropped, and
    // the space after a comma in template arguments is removed.
    const Case cases[] = {
        {"Quarn::Kolvane::Mine", "Quarn.Kolvane.Mine"},
        {"Main", "Main"},
        {"::Main", "Main"},
        {"(anonymous namespace)::Page", "Page"},
        {"demo::(anonymous namespace)::Marker", "demo.Marker"},
        {"engine::Ref<engine::Camera>", "engine.Ref<engine.Camera>"},
        {"std::map<int, demo::Kind>", "std.map<int,demo.Kind>"},
    };
    for (const Case& c : cases) EXPECT_EQ(DottedName(c.qualified), c.dotted) << c.qualified;
}

TEST(ClassRegistry, AListedClassIsFoundByItsDottedNameAndByItsType) {
    ClassRegistry registry;
    ENGINE_COMPONENT(registry, registry_test::Gauge);
    ENGINE_ASSET(registry, registry_test::Palette);

    const ClassInfo* gauge = registry.Find("registry_test.Gauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(registry.Find(typeid(registry_test::Gauge)), gauge);
    EXPECT_TRUE(gauge->isComponent);
    // The cast confirms that the stored factory builds the listed class itself and not just some
    // component.
    EXPECT_NE(dynamic_cast<registry_test::Gauge*>(gauge->create().get()), nullptr);
    ASSERT_EQ(gauge->methods.size(), 1u);
    EXPECT_EQ(gauge->methods[0].name, "Fill");

    const ClassInfo* palette = registry.Find("registry_test.Palette");
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->isComponent);

    EXPECT_EQ(registry.Find("registry_test::Gauge"), nullptr) << "data names classes with dots";
    EXPECT_EQ(registry.Find("Gauge"), nullptr);
    EXPECT_EQ(registry.Find(typeid(registry_test::Impostor)), nullptr);
    EXPECT_EQ(ClassRegistry::Global().Find("registry_test.Gauge"), nullptr) << "a registry of its own";
}

TEST(ClassRegistry, ListingAClassAgainChangesNothingButANameTakenByAnotherClassIsAnError) {
    ClassRegistry registry;
    ENGINE_COMPONENT(registry, registry_test::Gauge);
    const ClassInfo* first = registry.Find("registry_test.Gauge");
    // Listing the same class again must keep the existing ClassInfo, so that pointers already
    // handed out stay valid.
    ENGINE_COMPONENT(registry, registry_test::Gauge);
    EXPECT_EQ(registry.Find("registry_test.Gauge"), first);

    // The C++ name given here becomes "registry_test.Gauge", which already belongs to Gauge. The
    // call throws and changes nothing: Gauge keeps its entry and Impostor gets none, not even by
    // type.
    EXPECT_THROW(registry.AddComponent<registry_test::Impostor>("registry_test::Gauge"), std::logic_error);
    EXPECT_EQ(registry.Find("registry_test.Gauge"), first);
    EXPECT_EQ(registry.Find(typeid(registry_test::Impostor)), nullptr);
}

TEST(ClassRegistry, ClassesOutliveARuntimeReset) {
    ClassRegistry& registry = ClassRegistry::Global();
    ENGINE_ASSET(registry, registry_test::Palette);
    Runtime::Reset();
    EXPECT_NE(registry.Find("registry_test.Palette"), nullptr);
}

}  // namespace
