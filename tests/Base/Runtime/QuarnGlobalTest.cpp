/*
 * Loads global assets from a temporary folder and checks which one the static instance accessor
 * hands out. The first asset loaded wins, a read with none loaded logs an error and gives null,
 * and unloading frees the place for the next asset.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/QuarnGlobal.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::QuarnGlobal;

namespace {

class QuarnGlobalTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseRuntimeClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The root must point at the temporary folder before a test loads by path. Writing the
        // files loads nothing, so a test picks its own order.
        engine::AssetDatabase::SetRoot(assets.root());
        assets.Write("Globals/A", R"({"type": "Quarn.Base.QuarnGlobal"})");
        assets.Write("Globals/B", R"({"type": "Quarn.Base.QuarnGlobal"})");
    }
    testing_support::TempAssets assets;
};

TEST_F(QuarnGlobalTest, TheFirstLoadedAssetIsTheInstance) {
    auto* a = engine::AssetDatabase::Load<QuarnGlobal>("Globals/A");
    engine::AssetDatabase::Load<QuarnGlobal>("Globals/B");
    // Capture starts after the loads, so it covers the read alone.
    engine::LogCapture log;
    EXPECT_EQ(QuarnGlobal::Instance(), a);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(QuarnGlobalTest, NoneLoadedLogsOnEveryRead) {
    engine::LogCapture log;
    EXPECT_EQ(QuarnGlobal::Instance(), nullptr);
    EXPECT_EQ(QuarnGlobal::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Can't find any instance of singleton"), 2);
}

TEST_F(QuarnGlobalTest, AfterAnUnloadTheNextLoadedAssetIsRecorded) {
    engine::AssetDatabase::Load<QuarnGlobal>("Globals/A");
    engine::AssetDatabase::Unload();
    auto* b = engine::AssetDatabase::Load<QuarnGlobal>("Globals/B");
    EXPECT_EQ(QuarnGlobal::Instance(), b);
}

}  // namespace
