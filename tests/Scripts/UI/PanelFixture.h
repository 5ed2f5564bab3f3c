// Panels under test: the project's assets copied into a temporary folder (so tests may add their
// own templates beside the real panels) and a canvas with the panel manager over a catalogue.
#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "App/GameClasses/GameClasses.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

class PanelFixture : public testing_support::EngineTest {
protected:
    using UIManager = Quarn::Base::Runtime::UI::UIManager;

    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        assets.CopyProjectAssets();
        engine::AssetDatabase::SetRoot(assets.root());
    }

    // A canvas with the panel manager over the catalogue at `catalogue`, woken and started.
    UIManager* CreateManager(const std::string& catalogue = "UI/UIElements") {
        assets.Write("Test/Canvas", R"({"name": "Canvas", "components": [{"type": "engine.Canvas"},
            {"type": "engine.RectTransform"}, {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": ")" +
                                        catalogue + R"("}]})");
        engine::SceneObject* canvas = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Canvas"));
        Step();
        return canvas->GetComponent<UIManager>();
    }

    // The object at `path` under the component's object.
    static engine::SceneObject& Child(const engine::Component& under, const std::string& path) {
        engine::Transform* found = under.transform().Find(path);
        if (!found) throw std::runtime_error("no object at " + path);
        return found->gameObject();
    }

    testing_support::TempAssets assets;
};
