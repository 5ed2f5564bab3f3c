// The designer's test settings, kept by the debug manager as the built-in resource "TestSetup".
// Nothing in the game reads them.
#pragma once
#include "Base/Runtime/TestVariable.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Prefab.h"
#include "Scripts/Board/Level.h"

namespace engine {
template <class T>
class FieldList;
}

namespace Quarn::Kolvane::Test {

class TestVariables final : public engine::Asset {
public:
    // A test override of the level template.
    Quarn::Base::Runtime::TestVariable<engine::Prefab<Level>> level;

    static void Fields(engine::FieldList<TestVariables>& f);
};

}  // namespace Quarn::Kolvane::Test
