/*
 * Loads designer JSON assets into typed configuration objects and checks the values, lookups and
 * errors that come out. Two tests read the project's own Variables asset, and the rest write small
 * JSON files for themselves, so they do not depend on the designers' data. The game classes are
 * registered once for the suite, before any asset that names one of them in its "type" field is
 * loaded.
 */
#include <string>

#include <gtest/gtest.h>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Config/GameStateValue.h"
#include "Scripts/Config/PlayerDB.h"
#include "Scripts/Config/Variables.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using PlayerId = PlayerConfig::PlayerId;

namespace {
class Configuration : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
};

// Builds a template with a single Unit component. The id is pasted in unescaped, so it must not
// contain quotes or backslashes.
std::string UnitTemplate(const std::string& id) {
    return R"({"components": [{"type": "Quarn.Kolvane.Unit", "id": ")" + id + R"("}]})";
}
}  // namespace

TEST_F(Configuration, TheDesignersPlayersAndVariablesLoad) {
    const Variables* variables = engine::AssetDatabase::Load<Variables>("Variables");
    // Stops the test on null, because the loop below goes through this pointer.
    ASSERT_NE(variables->PlayerDB, nullptr);
    EXPECT_TRUE(variables->game.useFogOfWar);
    EXPECT_TRUE(variables->game.useSemiFogOfWar);
    EXPECT_GT(variables->game.TechUpCost, 0);

    const struct {
        PlayerId id;
        const char* name;
        const char* banner;
    } players[] = {{PlayerId::Human, "Your", "Banner_Blue"},
                   {PlayerId::Bot1, "Red", "Banner_Red"},
                   {PlayerId::Bot2, "Yellow", "Banner_Yellow"}};
    for (const auto& p : players) {
        // Reset for each row, so that a config found for the previous player cannot pass for this
        // one.
        PlayerConfig* config = nullptr;
        ASSERT_TRUE(variables->PlayerDB->TryGetConfig(p.id, config)) << p.name;
        EXPECT_EQ(config->Id(), p.id);
        EXPECT_EQ(config->PlayerName(), p.name);
        ASSERT_NE(config->TileMaterial(), nullptr);
        EXPECT_EQ(config->TileMaterial()->color().a, 1.f);
        EXPECT_TRUE(config->Banner()) << p.name;
        EXPECT_EQ(config->Banner().name(), p.banner);
    }
    PlayerConfig* none = nullptr;
    // None has no config: the lookup reports failure and leaves the caller's pointer null.
    EXPECT_FALSE(variables->PlayerDB->TryGetConfig(PlayerId::None, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(Configuration, TryGetConfigTakesTheFirstDefinitionOfAnId) {
    testing_support::TempAssets assets;
    // Both configs claim id 2, the one looked up as Bot1, so only their order in playerConfigs can
    // decide between them.
    assets.Write("First", R"({"type": "PlayerConfig", "playerId": 2, "playerName": "first"})");
    assets.Write("Second", R"({"type": "PlayerConfig", "playerId": 2, "playerName": "second"})");
    assets.Write("DB", R"({"type": "PlayerDB", "playerConfigs": ["First", "Second"]})");
    PlayerConfig* config = nullptr;
    ASSERT_TRUE(engine::AssetDatabase::Load<PlayerDB>("DB")->TryGetConfig(PlayerId::Bot1, config));
    EXPECT_EQ(config->PlayerName(), "first");
}

TEST_F(Configuration, GetUnitFromIdMatchesExactIdsOnly) {
    testing_support::TempAssets assets;
    // "sword" is a prefix of "sword_up", so a lookup that compared prefixes could return the wrong
    // unit.
    for (const char* id : {"sword", "sword_up", "bow", "rifle", "cyclops_sleep"}) assets.Write(std::string("Units/") + id, UnitTemplate(id));
    assets.Write("Vars", R"({"type": "Variables", "game": {
        "swordsmanPrefab": "Units/sword", "swordsmanUpPrefab": "Units/sword_up", "archerPrefab": "Units/bow",
        "riflemanPrefab": "Units/rifle", "cyclopsPrefab": "Units/cyclops_sleep"}})");
    const GameVars& game = engine::AssetDatabase::Load<Variables>("Vars")->game;

    for (const char* id : {"sword", "sword_up", "bow", "rifle", "cyclops_sleep"}) {
        const auto unit = game.GetUnitFromId(id);
        ASSERT_TRUE(unit) << id;
        EXPECT_EQ(unit->Id(), id);
    }
    // These miss by letter case, a dropped suffix, an empty id and a trailing space.
    for (const char* id : {"Sword", "cyclops", "", "sword "}) EXPECT_FALSE(game.GetUnitFromId(id)) << id;
}

TEST_F(Configuration, BadDesignerDataNamesTheFileAndField) {
    testing_support::TempAssets assets;
    // A string stands where a number is expected. The error has to lead a designer to both the
    // asset and the field.
    assets.Write("Vars", R"({"type": "Variables", "game": {"TechUpCost": "ten"}})");
    try {
        engine::AssetDatabase::Load<Variables>("Vars");
        ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Vars"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("TechUpCost"), std::string::npos) << e.what();
    }
}

TEST_F(Configuration, TheFightCameraCentreIsASharedValue) {
    const Variables* variables = engine::AssetDatabase::Load<Variables>("Variables");
    ASSERT_NE(variables->fightCamCenter, nullptr);
    // Compares addresses, not contents: both routes must reach one object for the value to be
    // shared.
    EXPECT_EQ(variables->fightCamCenter, engine::AssetDatabase::Load<Quarn::Base::PositionAndRotationValue>("Values/FightCamCenter"));
}

TEST_F(Configuration, AGameStateValueHoldsItsDesignerState) {
    testing_support::TempAssets assets;
    assets.Write("State", R"({"type": "GameStateValue", "value": 10})");
    EXPECT_EQ(engine::AssetDatabase::Load<GameStateValue>("State")->Value(), GameState::GameDone);
}
