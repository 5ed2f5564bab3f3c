/*
 * Checks that the layer names in the project's table, the constants in code and the engine's own
 * name lookup agree. The first test reads the table asset directly, while the second steps the
 * runtime and then asks the engine. The last one feeds in broken tables and checks that each error
 * points to the file and the entry.
 */
#include <string>

#include <gtest/gtest.h>

#include "App/GameClasses/GameClasses.h"
#include "Base/Runtime/Extensions/LayerMaskExtensions.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Physics/Layers.h"
#include "Scripts/Config/LayerTable.h"
#include "Scripts/Config/Layers.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Layers;
using Quarn::Kolvane::LayerTable;

namespace {
class LayersTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
};
}  // namespace

TEST_F(LayersTest, TheProjectTableNamesTheGamesLayers) {
    const LayerTable* table = engine::AssetDatabase::Load<LayerTable>("ProjectSettings/Layers");
    const struct {
        int layer;
        const char* name;
    } expected[] = {{Layers::Default, "Default"},         {Layers::TransparentFX, "TransparentFX"},
                    {Layers::Ignore_Raycast, "Ignore Raycast"}, {Layers::Water, "Water"},
                    {Layers::UI, "UI"},                   {Layers::Tile, "Tile"},
                    {Layers::Wall, "Wall"},               {Layers::UiCoinCounter, "UiCoinCounter"},
                    {Layers::FXCollision, "FXCollision"}};
    for (const auto& e : expected) EXPECT_EQ(table->NameOf(e.layer), e.name) << e.layer;
    // The size check catches names the list above does not expect; the loop below only samples a
    // few unnamed layers.
    EXPECT_EQ(table->Names().size(), std::size(expected));
    for (int unnamed : {3, 6, 9, 12, 29}) EXPECT_EQ(table->NameOf(unnamed), "") << unnamed;
}

TEST_F(LayersTest, TheProjectTableNamesTheEnginesLayersWhenTheRuntimeStarts) {
    // The names reach the engine's lookup when the runtime starts, so a step has to come before
    // the queries.
    Step();
    EXPECT_EQ(engine::Layers::NameToLayer("Tile"), Layers::Tile);
    EXPECT_EQ(engine::Layers::NameToLayer("FXCollision"), Layers::FXCollision);
    EXPECT_EQ(engine::Layers::LayerToName(Layers::Ignore_Raycast), "Ignore Raycast");
    EXPECT_EQ(engine::Layers::LayerToName(3), "");
    // A mask has one bit per layer index: 1024 for Tile and 2048 for Wall, 3072 together.
    EXPECT_EQ(engine::Layers::GetMask({"Tile", "Wall"}).value, (1 << 10) | (1 << 11));
}

TEST_F(LayersTest, TheValuesAreIndicesAndTheTileMaskIs1024) {
    // The constants are bit positions, not masks. Tile is 10, and its mask is 1 << 10 = 1024.
    EXPECT_EQ(Layers::Tile, 10);
    EXPECT_EQ(Layers::UiCoinCounter, 30);
    EXPECT_EQ(Quarn::Base::LayerMaskExtensions::Mask(Layers::Tile).value, 1024);
}

TEST_F(LayersTest, ABadTableNamesTheFileAndEntry) {
    testing_support::TempAssets assets;
    // Each table breaks one rule: index range, empty name, repeated layer or repeated name. For a
    // repeat, the message points to the second entry, names[1], where the clash appears.
    const struct {
        const char* names;
        const char* message;
    } cases[] = {
        {R"([{"layer": 32, "name": "X"}])", "names[0]: layer must lie in 0..31"},
        {R"([{"layer": -1, "name": "X"}])", "names[0]: layer must lie in 0..31"},
        {R"([{"layer": 3, "name": ""}])", "names[0]: a layer needs a name"},
        {R"([{"layer": 3, "name": "A"}, {"layer": 3, "name": "B"}])", "names[1]: layer 3 is named twice"},
        {R"([{"layer": 3, "name": "A"}, {"layer": 4, "name": "A"}])", "names[1]: the name 'A' is used twice"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own file, Bad0 to Bad4, so the path in the error can be matched to
        // the case that caused it.
        const std::string path = "Bad" + std::to_string(n++);
        assets.Write(path, std::string(R"({"type": "Quarn.Kolvane.LayerTable", "names": )") + c.names + "}");
        try {
            engine::AssetDatabase::Load<LayerTable>(path);
            ADD_FAILURE() << c.names;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Assets/" + path + ".json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
