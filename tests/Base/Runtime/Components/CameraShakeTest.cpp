/*
 * Drives the camera shake manager through small JSON assets and reads the outcome back from the
 * engine's static impulse state. The manager tests place a main camera, instantiate the Shakes
 * template, ask the shared manager instance for a shake by name, and run one step before measuring
 * displacement at chosen points. Distance from the camera is what tells one impulse source from
 * another. The last test needs no scene: it loads a shake collection and walks it as a range.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/Components/ShakeConfig.h"
#include "Base/Runtime/Components/SimpleCameraShakeManager.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Impulse.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::SimpleCameraShakeManager;

namespace {

class CameraShakeTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseRuntimeClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The root is set after the base SetUp, which points the database at its own folder and
        // would undo an earlier choice.
        engine::AssetDatabase::SetRoot(assets.root());
        // The two Hit children differ only in radius, 1 against 1000, so displacement at a distant
        // point can show which one a lookup by name returned.
        assets.Write("Shakes", R"({"name": "Shakes", "components": [{"type": "Quarn.Base.SimpleCameraShakeManager"}],
            "children": [
                {"name": "Hit", "components": [{"type": "engine.ImpulseSource", "radius": 1}]},
                {"name": "Hit", "components": [{"type": "engine.ImpulseSource", "radius": 1000}]},
                {"name": "Quiet", "active": false, "components": [{"type": "engine.ImpulseSource", "radius": 1}]}
            ]})");
    }

    static engine::Camera* MakeMainCamera(glm::vec3 position) {
        engine::SceneObject* o = engine::SceneObject::Create("Main Camera");
        o->transform().SetPosition(position);
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetMainCamera(true);
        return camera;
    }

    testing_support::TempAssets assets;
};

TEST_F(CameraShakeTest, ShakesTheMainCameraDownwardsByName) {
    MakeMainCamera({0.f, 0.f, 0.f});
    engine::LogCapture log;
    engine::Instantiate(engine::AssetDatabase::LoadTemplate("Shakes"));
    // No shake has been requested yet, so the repeated name must already be reported while the
    // template is being instantiated.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a second camera shake named Hit"));
    SimpleCameraShakeManager::Instance()->Shake("Nothing");
    EXPECT_EQ(engine::Impulses::RunningCount(), 0);
    SimpleCameraShakeManager::Instance()->Shake("Quiet");
    EXPECT_EQ(engine::Impulses::RunningCount(), 1) << "inactive sources count";
    Step();
    EXPECT_LT(engine::Impulses::DisplacementAt({0.f, 0.f, 0.f}).y, 0.f);
    EXPECT_EQ(engine::Impulses::DisplacementAt({0.f, 5.f, 0.f}), glm::vec3(0.f)) << "the first Hit, of radius 1";
}

TEST_F(CameraShakeTest, AGoneCameraIsLookedUpAgain) {
    engine::Camera* first = MakeMainCamera({0.f, 0.f, 0.f});
    engine::Instantiate(engine::AssetDatabase::LoadTemplate("Shakes"));
    // The manager was instantiated while this camera existed. Destroying it at once means that a
    // reference kept from then is already stale when Shake runs.
    engine::DestroyImmediate(&first->gameObject());
    MakeMainCamera({100.f, 0.f, 0.f});
    SimpleCameraShakeManager::Instance()->Shake("Hit");
    Step();
    EXPECT_LT(engine::Impulses::DisplacementAt({100.f, 0.f, 0.f}).y, 0.f);
    // The origin is 100 units from the new camera, outside radius 1 but inside radius 1000. A zero
    // therefore shows both that the old camera position is not used and that the first Hit was
    // picked.
    EXPECT_EQ(engine::Impulses::DisplacementAt({0.f, 0.f, 0.f}), glm::vec3(0.f));
}

TEST_F(CameraShakeTest, ACollectionEnumeratesItsShakesInOrder) {
    assets.Write("Collection", R"({"type": "Quarn.Base.CameraShakeCollection",
        "shakes": [{"key": "small", "vibrato": 10}, {"key": "big", "fadeOut": false}]})");
    const auto* collection = engine::AssetDatabase::Load<Quarn::Base::CameraShakeCollection>("Collection");
    std::vector<std::string> keys;
    for (const Quarn::Base::ShakeConfig& shake : *collection) keys.push_back(shake.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"small", "big"}));
    // These defaults come from a plainly constructed config, not from the asset above, where one
    // entry sets its own vibrato and the other its own fadeOut.
    const Quarn::Base::ShakeConfig defaults;
    EXPECT_EQ(defaults.fullDuration, 1.f);
    EXPECT_EQ(defaults.fullStrength, glm::vec3(1.f));
    EXPECT_EQ(defaults.vibrato, 90);
    EXPECT_EQ(defaults.randomness, 90.f);
    EXPECT_TRUE(defaults.fadeOut);
}

}  // namespace
