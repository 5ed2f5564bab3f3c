/*
 * Exposes the level override to the engine's field list as "level".
 */
#include "Scripts/Test/TestVariables.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane::Test {

void TestVariables::Fields(engine::FieldList<TestVariables>& f) { f("level", &TestVariables::level); }

}  // namespace Quarn::Kolvane::Test
