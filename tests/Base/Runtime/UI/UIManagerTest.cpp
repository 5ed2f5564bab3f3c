/*
 * Drives a manager that creates panels and overlays from a catalogue of templates, and checks
 * which instances exist, which are active and how they are stacked. MakeManager builds a canvas
 * from data and steps once, then a test shows or hides classes and reads the result back. The
 * panel classes append their hook calls to one shared list, so the order across objects can be
 * compared. Panels replace one another at the back of the child order, while overlays gather at
 * the front and stay through panel switches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::UI::BasePanel;
using Quarn::Base::Runtime::UI::UIManager;

namespace {
// Shared by all panel instances, since the manager creates them itself and a test cannot pass a
// recorder in. SetUp and MakeManager both clear it, so entries from an earlier test or from
// startup never reach an expectation.
std::vector<std::string> calls;

// Entries carry the name of the object, not of the class: a SpecialPage logs "Special.OnShow"
// because its template is named Special.
class Page : public BasePanel {
protected:
    void Created() override { calls.push_back(Name() + ".Created"); }
    void OnShow() override { calls.push_back(Name() + ".OnShow"); }
    void OnHide() override { calls.push_back(Name() + ".OnHide"); }
    std::string Name() const { return gameObject().name(); }
};
// Adds nothing to Page but a distinct type, which is enough to tell an exact class match from a
// plain cast to the base.
class SpecialPage final : public Page {};
class Popup final : public Page {};
// Registered like the others but listed in no catalogue, so showing it has to fail at the template
// lookup.
class Missing final : public Page {};
namespace panels {
class Unlisted final : public Page {};  // in no registry
}  // namespace panels

class UIManagerTest : public testing_support::EngineTest {
protected:
    // Registration has to come before any template loads, because the data refers to component
    // classes by these names.
    static void SetUpTestSuite() {
        Quarn::Base::RegisterBaseUIClasses();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, Page);
        ENGINE_COMPONENT(registry, SpecialPage);
        ENGINE_COMPONENT(registry, Popup);
        ENGINE_COMPONENT(registry, Missing);
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());
        calls.clear();
        assets.Write("Panels/Page", R"({"name": "Page", "components": [{"type": "Page"}]})");
        // The one panel template saved inactive, which delays its Created hook until a show
        // activates the instance.
        assets.Write("Panels/Special", R"({"name": "Special", "active": false, "components": [{"type": "SpecialPage"}]})");
        assets.Write("Panels/Popup", R"({"name": "Popup", "components": [{"type": "Popup"}]})");
        assets.Write("Catalogue", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection",
            "panels": ["Panels/Page", "Panels/Special", "Panels/Popup"]})");
        // The repeat sits at index 1, with a good entry before it and Popup after it, so a test
        // can see what happens on either side.
        assets.Write("Duplicates", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection",
            "panels": ["Panels/Page", "Panels/Page", "Panels/Popup"]})");
    }

    // The catalogue must name an asset that SetUp has written. Backdrop is there so that the
    // manager starts with one child and the place of a panel relative to other children can be
    // checked.
    UIManager* MakeManager(const std::string& catalogue = "Catalogue") {
        assets.Write("Canvas", R"({"name": "Canvas", "components": [{"type": "engine.Canvas"},
            {"type": "engine.RectTransform"}, {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": ")" +
                                   catalogue + R"("}], "children": [{"name": "Backdrop"}]})");
        engine::SceneObject* canvas = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Canvas"));
        Step();
        calls.clear();
        return canvas->GetComponent<UIManager>();
    }

    static int SiblingIndex(const BasePanel* panel) { return panel->transform().GetSiblingIndex(); }

    testing_support::TempAssets assets;
};

TEST_F(UIManagerTest, APanelIsCreatedOnceUnderTheManagerAndShownAgainInPlace) {
    UIManager* manager = MakeManager();
    Page* page = manager->ShowPanel<Page>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->transform().parent(), &manager->transform());
    EXPECT_EQ(page->transform().position(), manager->transform().position());
    // Index 0 puts the panel behind Backdrop, which was the only child until now.
    EXPECT_EQ(SiblingIndex(page), 0);
    EXPECT_EQ(page->ActiveShowCount(), 1) << "a template saved active is visible before its first show";
    EXPECT_EQ(manager->ShowPanel<Page>(), page);
    EXPECT_EQ(page->ActiveShowCount(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Page.Created", "Page.OnShow", "Page.OnShow"}));
    EXPECT_EQ(manager->GetCurrentPanel(), page);
}

TEST_F(UIManagerTest, APanelSavedHiddenWakesInsideItsFirstShow) {
    UIManager* manager = MakeManager();
    SpecialPage* special = manager->ShowPanel<SpecialPage>();
    EXPECT_EQ(calls, (std::vector<std::string>{"Special.Created", "Special.OnShow"}));
    // Page has a count of 1 after the same single show. Only a show that finds the instance
    // already active is counted, and this one was still inactive.
    EXPECT_EQ(special->ActiveShowCount(), 0);
}

TEST_F(UIManagerTest, SwitchingPanelsHidesTheOldOneFirstAndKeepsPanelsBehindOverlays) {
    UIManager* manager = MakeManager();
    Page* page = manager->ShowPanel<Page>();
    Popup* popup = manager->ShowOverlay<Popup>();
    calls.clear();
    SpecialPage* special = manager->ShowPanel<SpecialPage>();
    // The old panel is hidden before the new one is even created, so two panels are never active
    // together during a switch.
    EXPECT_EQ(calls, (std::vector<std::string>{"Page.OnHide", "Special.Created", "Special.OnShow"}));
    EXPECT_FALSE(page->gameObject().activeSelf());
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "overlays stay";
    EXPECT_EQ(SiblingIndex(special), 0);
    // The hidden Page remains a child, so there are four children here and the popup must be at
    // index 3.
    EXPECT_EQ(SiblingIndex(popup), manager->transform().childCount() - 1);
    manager->HidePanel();
    EXPECT_EQ(manager->GetCurrentPanel(), nullptr);
    EXPECT_FALSE(special->gameObject().activeSelf());
}

// The lookup has to fail before the current panel is hidden. Otherwise a class missing from the
// catalogue would leave the user with no panel at all.
TEST_F(UIManagerTest, AMissingClassIsLoggedAndChangesNothing) {
    UIManager* manager = MakeManager();
    Page* page = manager->ShowPanel<Page>();
    engine::LogCapture log;
    EXPECT_EQ(manager->ShowPanel<Missing>(), nullptr);
    EXPECT_EQ(manager->ShowOverlay<Missing>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Panel of type Missing does not exist in list"), 2);
    EXPECT_EQ(manager->GetCurrentPanel(), page);
    EXPECT_TRUE(page->gameObject().activeSelf());
}

TEST_F(UIManagerTest, AMissingClassThatNoRegistryKnowsIsNamedAsDataWouldNameIt) {
    UIManager* manager = MakeManager();
    engine::LogCapture log;
    EXPECT_EQ(manager->ShowPanel<panels::Unlisted>(), nullptr);
    // The C++ scope panels::Unlisted is written with a dot, the same form that data uses for a
    // type.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel of type panels.Unlisted does not exist in list"));
}

TEST_F(UIManagerTest, ClassesAreExactAndLookupsNeverCreate) {
    UIManager* manager = MakeManager();
    EXPECT_EQ(manager->GetOverlay<Popup>(), nullptr);
    EXPECT_FALSE(manager->IsOverlayActive<Popup>());
    EXPECT_EQ(manager->transform().childCount(), 1) << "only the backdrop";
    SpecialPage* special = manager->ShowPanel<SpecialPage>();
    // This getter accepts a derived class, so a SpecialPage is returned as a Page.
    // TryGetCurrentPanel below wants the exact class and refuses the same request.
    EXPECT_EQ(manager->GetCurrentPanelAs<Page>(), special);
    Page* asPage = nullptr;
    EXPECT_FALSE(manager->TryGetCurrentPanel<Page>(asPage));
    EXPECT_EQ(asPage, nullptr);
    SpecialPage* exact = nullptr;
    EXPECT_TRUE(manager->TryGetCurrentPanel<SpecialPage>(exact));
    EXPECT_EQ(exact, special);
    manager->HideOverlay(special);
    EXPECT_TRUE(special->gameObject().activeSelf()) << "the current panel is no overlay";
}

TEST_F(UIManagerTest, OverlaysComeToTheFrontAndHideByClassOrInstance) {
    UIManager* manager = MakeManager();
    Popup* popup = manager->ShowOverlay<Popup>();
    Page* pageOverlay = manager->ShowOverlay<Page>();
    // Panels and overlays keep separate instances, so one class can be shown as both at once. The
    // panel goes to the back, which leaves the page overlay in front.
    EXPECT_NE(static_cast<BasePanel*>(pageOverlay), manager->ShowPanel<Page>()) << "one instance per family";
    EXPECT_EQ(SiblingIndex(pageOverlay), manager->transform().childCount() - 1);
    calls.clear();
    EXPECT_EQ(manager->ShowOverlay<Popup>(), popup);
    EXPECT_EQ(calls, (std::vector<std::string>{"Popup.OnShow"}));
    EXPECT_EQ(SiblingIndex(popup), manager->transform().childCount() - 1);
    manager->PushOverlayToFront<Page>();
    EXPECT_EQ(SiblingIndex(pageOverlay), manager->transform().childCount() - 1);
    manager->HideOverlay<Popup>();
    EXPECT_FALSE(manager->IsOverlayActive<Popup>());
    // Hiding keeps the instance, so GetOverlay still finds it while IsOverlayActive says false.
    EXPECT_EQ(manager->GetOverlay<Popup>(), popup);
    calls.clear();
    manager->HideAllOverlays();
    EXPECT_EQ(calls, (std::vector<std::string>{"Page.OnHide"})) << "a hidden overlay's hook does not run again";
}

TEST_F(UIManagerTest, ADestroyedInstanceIsReportedMissing) {
    UIManager* manager = MakeManager();
    // The object is destroyed behind the manager's back. The manager reports the class as missing
    // afterwards and does not build a replacement from the template.
    engine::DestroyImmediate(&manager->ShowOverlay<Popup>()->gameObject());
    engine::LogCapture log;
    EXPECT_EQ(manager->ShowOverlay<Popup>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Panel of type Popup does not exist in list"));
    EXPECT_FALSE(manager->IsOverlayActive<Popup>());
}

TEST_F(UIManagerTest, ARepeatedClassInTheCatalogueIsReportedAndEndsTheRegistration) {
    // The capture has to start before MakeManager, because the catalogue is registered while the
    // canvas is being set up.
    engine::LogCapture log;
    UIManager* manager = MakeManager("Duplicates");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIElementsCollection.panels[1]: a second template of Page"));
    EXPECT_NE(manager->ShowPanel<Page>(), nullptr);
    EXPECT_EQ(manager->ShowOverlay<Popup>(), nullptr) << "templates after the repeat are not registered";
}

}  // namespace
