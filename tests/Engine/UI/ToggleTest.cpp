/*
 * Checks toggles, alone and in a group, by the order in which they report their changes.
 * MakeToggle builds a toggle with a check mark and a reporter, clicks or direct calls change it,
 * and the reporters write to one shared list that the tests compare. SetUp empties that list for
 * each test. The first step matters: it is when the group starts and may turn a toggle on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Toggle.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::kCentre;

namespace {
// Shared by the reporters of a test, so that the order between different toggles can be seen.
std::vector<std::string> reports;

class Reporter final : public Component {
public:
    void Report(bool on) { reports.push_back(gameObject().name() + (on ? " on" : " off")); }
};

// Destroys an object at once from inside a report, as a scene change would.
class Destroyer final : public Component {
public:
    void DestroyNow(bool) { DestroyImmediate(doomed); }
    // Has to be set before the listener first runs.
    SceneObject* doomed = nullptr;
};

class Toggles : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reports.clear();
        group = SceneObject::Create("group", &canvas->gameObject())->AddComponent<ToggleGroup>();
    }
    // The start value is set without a notification and the reporter is attached last, so that
    // building a toggle leaves no entry in the reports.
    Toggle* MakeToggle(const std::string& name, glm::vec2 offset, bool on = false) {
        Image* image = MakeImage(name, offset);
        Image* check = MakeImage(name + " check", {}, {50, 50}, &image->gameObject());
        // The mark lies on top of the image and would otherwise be the graphic that a click hits.
        check->SetRaycastTarget(false);
        auto* toggle = image->gameObject().AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
        // Kept in the order of creation, so checks[0] belongs to the first toggle made.
        checks.push_back(check);
        auto* reporter = image->gameObject().AddComponent<Reporter>();
        toggle->onValueChanged().AddListener(Bind(reporter, &Reporter::Report));
        return toggle;
    }
    static void Click(glm::vec2 at) {
        EventSystem::QueueClick(at);
        Step();
    }

    ToggleGroup* group = nullptr;
    std::vector<Image*> checks;
};
}  // namespace

TEST_F(Toggles, TheOldToggleReportsOffBeforeTheNewOneReportsOn) {
    Toggle* a = MakeToggle("a", {-200, 0}, true);
    Toggle* b = MakeToggle("b", {0, 0});
    Step();
    Click(kCentre);
    EXPECT_EQ(reports, (std::vector<std::string>{"a off", "b on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(checks[0]->enabled()) << "the check mark shows the value";
    EXPECT_TRUE(checks[1]->enabled());
}

TEST_F(Toggles, ClickingTheToggleThatIsOnKeepsItOnUnlessTheGroupAllowsSwitchingOff) {
    struct Case {
        bool allowSwitchOff;
        bool onAfterClick;
        std::vector<std::string> reported;
    };
    // Without permission to switch off, the click changes nothing and reports nothing. With it,
    // the toggle goes off and says so once.
    const Case cases[] = {{false, true, {}}, {true, false, {"a off"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowSwitchOff);
        group->SetAllowSwitchOff(c.allowSwitchOff);
        Toggle* a = MakeToggle("a", {}, true);
        Step();
        reports.clear();
        Click(kCentre);
        EXPECT_EQ(a->isOn(), c.onAfterClick);
        EXPECT_EQ(reports, c.reported);
        // Destroyed at once, so that the next round's toggle is alone in the group and at the
        // centre.
        DestroyImmediate(&a->gameObject());
    }
}

TEST_F(Toggles, AGroupThatMayNotBeAllOffTurnsItsFirstToggleOnWhenItStarts) {
    Toggle* a = MakeToggle("a", {-200, 0});
    MakeToggle("b", {0, 0});
    // Neither toggle is on when the group starts, so it turns on the first one, and that change is
    // reported like any other.
    Step();
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    // This works although the group doesn't allow switching off; that rule holds for clicks, not
    // for this call.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(reports, (std::vector<std::string>{"a on", "a off"}));
}

TEST_F(Toggles, AToggleWithoutGroupFlipsOnEveryClick) {
    Toggle* a = MakeToggle("a", {});
    // Taken out before the first step, so the group can't turn the toggle on when it starts.
    a->SetGroup(nullptr);
    Click(kCentre);
    Click(kCentre);
    EXPECT_EQ(reports, (std::vector<std::string>{"a on", "a off"}));
    a->SetIsOnWithoutNotify(true);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Toggles, AToggleDestroyedLeavesItsGroup) {
    Toggle* a = MakeToggle("a", {-200, 0}, true);
    Toggle* b = MakeToggle("b", {0, 0});
    Step();
    Destroy(&a->gameObject());
    Step();
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{b}));
    // The toggle that was on is gone, so there is nothing to turn off and no "a off" comes before
    // this report.
    b->SetIsOn(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"b on"}));
}

TEST_F(Toggles, AToggleDestroyedWhileTheGroupTurnsTogglesOffIsSkipped) {
    Toggle* a = MakeToggle("a", {-200, 0}, true);
    Toggle* b = MakeToggle("b", {0, 0});
    Toggle* c = MakeToggle("c", {200, 0});
    Step();
    auto* destroyer = a->gameObject().AddComponent<Destroyer>();
    destroyer->doomed = &c->gameObject();
    a->onValueChanged().AddListener(Bind(destroyer, &Destroyer::DestroyNow));
    // Turning b on makes the group turn a off, and a's listener then destroys c while the group is
    // still at work on its toggles. The group must neither touch c again nor keep it in its list.
    b->SetIsOn(true);
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{a, b}));
    EXPECT_EQ(reports, (std::vector<std::string>{"a off", "b on"}));
}
