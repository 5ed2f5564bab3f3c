/*
 * Checks that sprite sheets, materials and meshes named in JSON reach the renderers, and that bad
 * data is reported with its file and field. Before each test the fixture writes a good sheet and a
 * good material to a temporary asset folder; the tests add templates that refer to them. Error
 * tests write one broken asset after another under the same name, so they unload the asset
 * database between cases. Two tests need no broken data: one on shared and own materials, one on
 * the built-in meshes.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Render/Renderer.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using namespace engine;

namespace {
class RenderData : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { engine::RegisterRenderClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::SetRoot(assets.root());
        // Rects are x, y, width and height in pixels. At 64 pixels per unit the bow, 64 by 32,
        // measures 1 by 0.5 units.
        assets.Write("Sprites/Units", R"({"type": "engine.SpriteSheet", "image": "Sprites/Units.png",
            "width": 128, "height": 64, "pixelsPerUnit": 64,
            "sprites": {"sword": {"rect": [0, 0, 64, 64]}, "bow": {"rect": [64, 0, 64, 32], "pivot": [0.5, 0]}}})");
        assets.Write("Materials/Plate", R"({"type": "engine.Material", "shader": "Sprite", "color": "#FF000080",
            "keywords": ["GREYSCALE_ON"], "floats": {"_ClipUvRight": 0.25}})");
    }

    // Returns the text of the error, or an empty text if the template loads, which then fails the
    // caller's search for the file name. A caller that uses it repeatedly must unload in between,
    // since the template's name stays the same.
    std::string LoadError(const std::string& json) {
        assets.Write("Broken", json);
        try {
            Instantiate(AssetDatabase::LoadTemplate("Broken"));
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }

    testing_support::TempAssets assets;
};
}  // namespace

TEST_F(RenderData, TemplatesCarrySpriteAndMeshRenderers) {
    // A sprite is named by its sheet's path, a # and its name within the sheet; a mesh is given by
    // its name alone.
    assets.Write("Unit", R"({"name": "Unit", "components": [
        {"type": "engine.SpriteRenderer", "sprite": "Sprites/Units#bow", "material": "Materials/Plate", "sortingOrder": 3},
        {"type": "engine.MeshRenderer", "mesh": "Hexagon", "material": "Materials/Plate"}]})");
    SceneObject* unit = Instantiate(AssetDatabase::LoadTemplate("Unit"));
    auto* sprite = unit->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite->sprite());
    EXPECT_EQ(sprite->sprite().name(), "bow");
    EXPECT_EQ(sprite->sprite().size(), glm::vec2(1.f, 0.5f));
    EXPECT_EQ(sprite->sprite().frame()->pivot, glm::vec2(0.5f, 0.f));
    EXPECT_EQ(sprite->sortingOrder(), 3);
    const Mesh* hexagon = unit->GetComponent<MeshRenderer>()->mesh();
    ASSERT_NE(hexagon, nullptr);
    // Seven points and 18 indices, that is six triangles: enough for the six corners around a
    // shared centre.
    EXPECT_EQ(hexagon->positions.size(), 7u);
    EXPECT_EQ(hexagon->indices.size(), 18u);
}

TEST_F(RenderData, ARenderersOwnMaterialIsACopyOfTheSharedOne) {
    Material* shared = AssetDatabase::Load<Material>("Materials/Plate");
    EXPECT_TRUE(shared->IsKeywordEnabled("GREYSCALE_ON"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_ClipUvRight"), 0.25f);
    // The last two digits of #FF000080 are the alpha: hex 80 is 128 of 255.
    EXPECT_FLOAT_EQ(shared->color().a, 128.f / 255.f);

    auto* a = SceneObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this renderer a copy of its own, and changes go to that copy.
    // Changing the shared material instead would alter every renderer that uses it.
    a->material().DisableKeyword("GREYSCALE_ON");
    a->material().SetFloat("_ClipUvRight", 1.f);
    EXPECT_FALSE(a->activeMaterial()->IsKeywordEnabled("GREYSCALE_ON"));
    EXPECT_TRUE(shared->IsKeywordEnabled("GREYSCALE_ON")) << "the shared material is untouched";
    // A renderer that has not asked for its own material keeps drawing with the shared one, the
    // very same object and not an equal copy.
    EXPECT_EQ(b->activeMaterial(), shared);
    EXPECT_FLOAT_EQ(b->activeMaterial()->GetFloat("_ClipUvRight"), 0.25f);
    // An unknown name reads as 0 and is not an error.
    EXPECT_FLOAT_EQ(a->material().GetFloat("missing"), 0.f);
}

TEST_F(RenderData, ProceduralMeshesAreKnownByName) {
    for (const char* name : {"Cube", "Quad", "Plane", "Hexagon", "Cylinder"}) {
        const Mesh* mesh = Meshes::Find(name);
        ASSERT_NE(mesh, nullptr) << name;
        // Three indices make a triangle, so a remainder would mean a broken one. Each index must
        // also be below the number of positions, or drawing would read past the end.
        EXPECT_EQ(mesh->indices.size() % 3, 0u) << name;
        EXPECT_EQ(mesh->normals.size(), mesh->positions.size()) << name;
        for (std::uint32_t i : mesh->indices) EXPECT_LT(i, mesh->positions.size()) << name;
    }
    // An unknown name gives null, so a caller has to check before using the mesh.
    EXPECT_EQ(Meshes::Find("Teapot"), nullptr);
    // Front faces wind clockwise seen from the front: the normal of each triangle points outwards.
    const Mesh& cube = *Meshes::Find("Cube");
    for (std::size_t t = 0; t < cube.indices.size(); t += 3) {
        const glm::vec3 a = cube.positions[cube.indices[t]], b = cube.positions[cube.indices[t + 1]],
                        c = cube.positions[cube.indices[t + 2]];
        // Left-handed: clockwise seen from the front gives cross(b - a, c - a) along the normal.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), cube.normals[cube.indices[t]]), 0.f);
    }
}

TEST_F(RenderData, BadRenderDataNamesTheFileAndField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Where the whole message is listed, its wording is checked too; the other cases ask only for
    // the component and field.
    const Case cases[] = {
        {R"({"components": [{"type": "engine.SpriteRenderer", "sprite": "Sprites/Units#axe"}]})",
         "engine.SpriteRenderer.sprite: the sprite sheet 'Sprites/Units' has no sprite 'axe'"},
        {R"({"components": [{"type": "engine.SpriteRenderer", "sprite": "Sprites/Units"}]})", "engine.SpriteRenderer.sprite"},
        {R"({"components": [{"type": "engine.SpriteRenderer", "sprite": "Sprites/Missing#sword"}]})",
         "engine.SpriteRenderer.sprite"},
        {R"({"components": [{"type": "engine.MeshRenderer", "mesh": "Teapot"}]})",
         "engine.MeshRenderer.mesh: no mesh is named 'Teapot'"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.json);
        EXPECT_NE(error.find("Broken"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Drops the loaded template, so the next case's text is read from the file and not taken
        // from memory.
        AssetDatabase::Unload();
    }
}

TEST_F(RenderData, ASpriteSheetThatCannotBeDrawnIsRejected) {
    struct Case {
        const char* fields;
        const char* expected;
    };
    // The first rect runs from x = 32 to 32 + 64 = 96, past the sheet's width of 64. The other two
    // give a scale that sprite sizes cannot be divided by sensibly: zero and a negative number.
    const Case cases[] = {
        {R"("sprites": {"big": {"rect": [32, 0, 64, 64]}})", "Sprites/Bad: engine.SpriteSheet.sprites[big].rect"},
        {R"("pixelsPerUnit": 0, "sprites": {})", "Sprites/Bad: engine.SpriteSheet.pixelsPerUnit"},
        {R"("pixelsPerUnit": -100, "sprites": {})", "Sprites/Bad: engine.SpriteSheet.pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Supplies the fields that are right in each case, so the one under test is the only
        // reason to refuse the sheet.
        assets.Write("Sprites/Bad", std::string(R"({"type": "engine.SpriteSheet", "width": 64, "height": 64, )") +
                                        c.fields + "}");
        try {
            AssetDatabase::Load<SpriteSheet>("Sprites/Bad");
            // Records the failure without leaving the test, so the unload below and the remaining
            // cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        AssetDatabase::Unload();
    }
}
