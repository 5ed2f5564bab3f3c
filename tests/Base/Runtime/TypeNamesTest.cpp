/*
 * Compares the three spellings of a class name for registered, unregistered, templated and
 * file-local types. The dotted form is the one used in data, the qualified form follows C++, and
 * the simple form drops namespaces and template arguments.
 */
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/Components/GameMode.h"
#include "Base/Runtime/TypeNames.h"

namespace names_test {
class Unlisted {};
template <class T>
class Box {};
}  // namespace names_test

namespace {

// Sits in an unnamed namespace, which the dotted form leaves out and the qualified form spells
// out.
class Local {};

TEST(TypeNames, EveryNameOfAClassInItsForm) {
    Quarn::Base::RegisterBaseRuntimeClasses();
    struct Case {
        // A reference is enough, since type_info objects last as long as the program.
        const std::type_info& type;
        const char* dotted;
        const char* qualified;
        const char* simple;
    };
    const Case cases[] = {
        {typeid(Quarn::Base::GameMode), "Quarn.Base.GameMode", "Quarn::Base::GameMode", "GameMode"},
        // Known to no registry: still named as data would name it.
        {typeid(names_test::Unlisted), "names_test.Unlisted", "names_test::Unlisted", "Unlisted"},
        {typeid(names_test::Box<names_test::Unlisted>), "names_test.Box<names_test.Unlisted>",
         "names_test::Box<names_test::Unlisted>", "Box"},
        {typeid(Local), "Local", "(anonymous namespace)::Local", "Local"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quarn::Base::ClassName(c.type), c.dotted);
        EXPECT_EQ(Quarn::Base::QualifiedClassName(c.type), c.qualified);
        EXPECT_EQ(Quarn::Base::SimpleClassName(c.type), c.simple);
    }
}

}  // namespace
