// A debug override set by the designer: a switch and the value to use when it is on.
#pragma once
#include "Engine/Assets/FieldList.h"

namespace Quarn::Base::Runtime {

template <class T>
struct TestVariable {
    bool use = false;
    T value{};

    // Leaves `val` as it is: the override is read through `use` and `value` directly.
    void GetTestValue(T& /*val*/) const {}

    static void Fields(engine::FieldList<TestVariable>& f) {
        f("use", &TestVariable::use);
        f("value", &TestVariable::value);
    }
};

}  // namespace Quarn::Base::Runtime
