/*
 * Checks that numbers written in a prefab's JSON reach the component's fields, by writing a
 * temporary asset, loading it as a template and instantiating it.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Runner/Runtime/RunnerClasses.h"
#include "Runner/Runtime/SegmentPositioner.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

namespace {

class SegmentPositionerTest : public testing_support::EngineTest {
protected:
    // Runs once before the suite's first test, because the loader must know the component's type
    // name before it can build the prefab.
    static void SetUpTestSuite() { Quarn::Runner::RegisterRunnerClasses(); }
};

TEST_F(SegmentPositionerTest, KeepsTheDesignerNumbers) {
    testing_support::TempAssets assets;
    engine::AssetDatabase::SetRoot(assets.root());
    assets.Write("Segment", R"({"name": "Segment", "components": [
        {"type": "Quarn.Runner.SegmentPositioner", "position": 2.5, "x": -1}]})");
    auto* segment = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Segment"))
                        ->GetComponent<Quarn::Runner::SegmentPositioner>();
    ASSERT_NE(segment, nullptr);
    EXPECT_FLOAT_EQ(segment->position, 2.5f);
    EXPECT_FLOAT_EQ(segment->x, -1.f);
}

}  // namespace
