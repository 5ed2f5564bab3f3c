// The tab view over the designer's sample (UI/Samples/TabView): three tabs in a toggle group, the
// first page under the content area and the other two outside it, to be copied in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/UI/TabView/TabView.h"
#include "tests/Scripts/UI/PanelFixture.h"

namespace {

class TabViewTest : public PanelFixture {
protected:
    // The sample with `overrides` merged over it, woken and started.
    engine::SceneObject* Build(const std::string& overrides = "") {
        // `overrides` is a piece of JSON that must begin with a comma, because it is pasted
        // between the base entry and the closing brace. Empty, it leaves the sample as it is.
        assets.Write("Test/Tabs", R"({"base": "UI/Samples/TabView")" + overrides + "}");
        view = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Tabs"));
        Step();
        return view;
    }
    // The result of Find is used unchecked, so the path must exist in the built view.
    engine::SceneObject& At(const std::string& path) const { return view->transform().Find(path)->gameObject(); }
    engine::Toggle& Tab(int index) const { return *At("Tabs/Tab" + std::to_string(index)).GetComponent<engine::Toggle>(); }
    // Switches the toggle on directly, without a pointer click; turning the other tabs off is left
    // to the toggle group.
    void Select(int index) const { Tab(index).SetIsOn(true); }

    // The names of the pages under the content area, active ones only.
    std::vector<std::string> ShownPages() const {
        std::vector<std::string> shown;
        for (const auto& page : At("Content").children())
            if (page->activeSelf()) shown.push_back(page->name());
        return shown;
    }
    // Counts hidden pages as well, which is how a page created a second time would be noticed.
    std::size_t PagesInContent() const { return At("Content").children().size(); }

    engine::SceneObject* view = nullptr;
};

TEST_F(TabViewTest, EachPageIsCreatedOnceAndOnlyTheSelectedOneShows) {
    Build();
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page0"}) << "the group selects the first tab when it starts";
    struct Case {
        int select;
        const char* shown;
        std::size_t pages;
    };
    // Content starts with Page0 alone. Selecting tab 2 copies its page in, making 2; going back to
    // tab 0 and then to tab 2 again reuses what is there, so the count stays at 2.
    const Case cases[] = {{2, "Page2", 2}, {0, "Page0", 2}, {2, "Page2", 2}};
    for (const Case& c : cases) {
        Select(c.select);
        EXPECT_EQ(ShownPages(), std::vector<std::string>{c.shown}) << "after selecting tab " << c.select;
        EXPECT_EQ(PagesInContent(), c.pages) << "after selecting tab " << c.select;
    }
    EXPECT_EQ(At("Pages").children().size(), 2u) << "pages outside the content area are copied, not moved";
    EXPECT_EQ(At("Content/Page2").GetComponent<engine::Label>()->text(), "Third page");
}

TEST_F(TabViewTest, AToggleInactiveWhenTheRowIsCreatedIsNoTab) {
    Build(R"(, "children": [{"name": "Tabs", "children": [{"name": "Tab1", "active": false}]}])");
    // Activated only after the view has collected its tabs. The toggle works and switches tab 0
    // off, but the view does not know it and keeps showing Page0.
    At("Tabs/Tab1").SetActive(true);
    Select(1);
    EXPECT_FALSE(Tab(0).isOn()) << "it still joins the group";
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page0"});
    EXPECT_EQ(PagesInContent(), 1u);
    Select(2);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page2"}) << "the tab after it is the row's second";
}

TEST_F(TabViewTest, SwitchingATabOffWithoutAnotherOnKeepsItsPage) {
    // Without allowSwitchOff the group would not let its only selected tab be switched off, and
    // the case could not arise.
    Build(R"(, "children": [{"name": "Tabs", "components": [{"type": "engine.ToggleGroup", "allowSwitchOff": true}]}])");
    Select(2);
    Tab(2).SetIsOn(false);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page2"});
}

TEST_F(TabViewTest, TheViewFollowsTheTabsOnlyWhileEnabled) {
    Build();
    auto* tabView = At("Content").GetComponent<UI::TabView::TabView>();
    tabView->SetEnabled(false);
    // The toggles still change while the view is disabled; only the view stops reacting, so no
    // page is swapped.
    Select(2);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page0"});
    tabView->SetEnabled(true);
    // A fresh selection is made after enabling, so the test settles only that later changes are
    // followed, not what becomes of the change missed in between.
    Select(1);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page1"});
}

TEST_F(TabViewTest, ATabWithoutAPageLogsAndShowsNothingWhileTheOthersWork) {
    // The override merges into the existing Tab1 by name and clears just its page, leaving the tab
    // itself in the row.
    Build(R"(, "children": [{"name": "Tabs", "children": [{"name": "Tab1",
        "components": [{"type": "UI.TabView.TabViewToggle", "tabContent": null}]}]}])");
    engine::LogCapture log;
    Select(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The tab 1 of 'Content' has no page"));
    // The old page is hidden even though there is none to put in its place. The selections after
    // it show that the view recovers from this.
    EXPECT_TRUE(ShownPages().empty());
    Select(2);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page2"});
    Select(0);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Page0"});
}

}  // namespace
