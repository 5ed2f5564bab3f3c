/*
 * Writes a small level as JSON, loads it through AssetDatabase and checks what the
 * NavigationSurface in it took from the data. The fixture points the database at its temporary
 * folder and names layer 11 before a test body runs, because the level files refer to that layer
 * by name. A test passes its own fields to WriteLevel, instantiates the template, then reads the
 * surface's settings or builds the mesh and asks it for the crowd or for positions.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationClasses.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Physics/Colliders.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace {

class SurfaceData : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { engine::RegisterNavigationClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::SetRoot(files.root());
        Layers::SetName(11, "Wall");
    }

    void WriteLevel(const std::string& masks) {
        // The masks text is pasted in as raw JSON between two commas, so it must hold at least one
        // complete field and no comma at either end. The floor's top lies at y = 0 (-0.1 plus half
        // of 0.2) and the wall stands on it.
        files.Write("Level", R"({"name": "Level", "components": [{"type": "engine.NavigationSurface", )" + masks +
                                 R"(, "settings": {"cellSize": 0.2, "erosionRadius": 0}}],
            "children": [{"name": "Floor", "position": [0, -0.1, 0],
                          "components": [{"type": "engine.BoxCollider", "size": [4, 0.2, 4]}]},
                         {"name": "Wall", "layer": 11, "position": [0, 0.25, 0],
                          "components": [{"type": "engine.BoxCollider", "size": [4, 0.5, 0.05]}]}]})");
    }

    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            // Only types derived from std::exception become text. When nothing is thrown, the
            // returned "no error" fails the callers' searches and shows up in their messages.
            load();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    testing_support::TempAssets files;
};

TEST_F(SurfaceData, MasksReadAsBitsOrAsLayerNames) {
    const struct {
        std::string masks;
        LayerMask blocking;
    } cases[] = {
        {R"("blockingLayers": ["Wall"], "layerMask": -1)", LayerMask(1 << 11)},
        {R"("blockingLayers": 2048)", LayerMask(1 << 11)},
        {R"("blockingLayers": 4294967295)", LayerMask(-1)},
    };
    for (const auto& c : cases) {
        WriteLevel(c.masks);
        // Each turn rewrites the same "Level" file, so the loaded assets are dropped first;
        // otherwise the template of the previous turn could be served again.
        AssetDatabase::Unload();
        SceneObject* level = Instantiate(AssetDatabase::LoadTemplate("Level"));
        auto* surface = level->GetComponent<NavigationSurface>();
        EXPECT_EQ(surface->blockingLayers(), c.blocking) << c.masks;
        EXPECT_FLOAT_EQ(surface->settings().cellSize, 0.2f);
        DestroyImmediate(level);
    }
}

TEST_F(SurfaceData, TheCrowdIsMadeWithTheRoomTheDataAsksFor) {
    const struct {
        std::string fields;
        int capacity;
    } cases[] = {
        {R"("blockingLayers": ["Wall"])", 256},
        {R"("blockingLayers": ["Wall"], "maxAgents": 400)", 400},
        {R"("blockingLayers": ["Wall"], "maxAgents": -5)", 1},
    };
    for (const auto& c : cases) {
        WriteLevel(c.fields);
        AssetDatabase::Unload();
        SceneObject* level = Instantiate(AssetDatabase::LoadTemplate("Level"));
        auto* surface = level->GetComponent<NavigationSurface>();
        ASSERT_TRUE(surface->BuildNavMesh());
        EXPECT_EQ(surface->crowd()->capacity(), c.capacity) << c.fields;
        DestroyImmediate(level);
    }
}

TEST_F(SurfaceData, ALayerNameThatDoesNotExistIsAnError) {
    WriteLevel(R"("blockingLayers": ["Wall", "Moat"])");
    const std::string error = ErrorOf([] { Instantiate(AssetDatabase::LoadTemplate("Level")); });
    EXPECT_NE(error.find("blockingLayers"), std::string::npos) << error;
    EXPECT_NE(error.find("no layer is named \"Moat\""), std::string::npos) << error;
}

TEST_F(SurfaceData, TheWallCutsTheFloorInTwo) {
    // The wall is as wide as the floor, 4 along x, so z = 1 and z = -1 fall on separate halves.
    WriteLevel(R"("blockingLayers": ["Wall"])");
    auto* surface = Instantiate(AssetDatabase::LoadTemplate("Level"))->GetComponent<NavigationSurface>();
    ASSERT_TRUE(surface->BuildNavMesh());
    glm::vec3 p;
    EXPECT_TRUE(surface->SamplePosition({0, 0, 1}, 0.1f, p));
    EXPECT_TRUE(surface->SamplePosition({0, 0, -1}, 0.1f, p));
    EXPECT_FALSE(surface->SamplePosition({0, 0, 0}, 0.05f, p));
}

}  // namespace
