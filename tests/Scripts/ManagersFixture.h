// Builds the save and wallet managers as the main scene holds them, over a temporary data folder.
#pragma once
#include <gtest/gtest.h>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Config/SaveManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"
#include "tests/Support/TempDataFolder.h"

class ManagersFixture : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());  // the fixture's set-up points it back at Assets/
        for (const char* id : {"gold", "science", "token"})
            assets.Write(std::string("Currencies/") + id, std::string(R"({"type": "Quarn.Base.Runtime.Currency", "id": ")") + id + "\"}");
        assets.Write("Managers", R"({"components": [
            {"type": "SaveManager"},
            {"type": "Quarn.Kolvane.EconomyManager", "gold": "Currencies/gold", "science": "Currencies/science",
             "token": "Currencies/token"}]})");
    }

    // The managers' object, woken at once.
    static engine::SceneObject* CreateManagers() { return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Managers")); }

    testing_support::TempDataFolder folder;
    testing_support::TempAssets assets;
};
