/*
 * Sends simulated presses, releases and queued clicks through the event system and counts which
 * buttons' listeners they reach. A test places buttons around the screen centre, attaches a
 * counter to each, sets the input and then calls Step, which is when the input is dispatched.
 * Buttons made later under the same parent lie on top, and several tests depend on that order.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Label.h"
#include "UiFixture.h"
#include "tests/Support/TempAssets.h"

using namespace engine;
using ui_test::kCentre;

namespace {
class ClickCounter final : public Component {
public:
    void Count() { ++count; }
    int count = 0;
    // Publishes Count under a name, which is how the template in the last test finds it from its
    // onClick entry.
    static void Fields(FieldList<ClickCounter>& f) { f.Method("Count", &ClickCounter::Count); }
};

class Clicks : public ui_test::UiTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one of the base class, so the base registration has to be
        // called by hand. ClickCounter is added because templates name their components by
        // registered type.
        UiTest::SetUpTestSuite();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, ClickCounter);
    }
    // Counts the clicks of a button through a listener added by code.
    ClickCounter* Count(Button* button) {
        auto* counter = button->gameObject().AddComponent<ClickCounter>();
        button->onClick().AddListener(Bind(counter, &ClickCounter::Count));
        return counter;
    }
    // The pointer has to be moved before the button changes and before the step, so that the press
    // is dispatched at p.
    static void PressAt(glm::vec2 p) {
        Input::MovePointer(p);
        Input::PressButton(0);
        Step();
    }
    static void ReleaseAt(glm::vec2 p) {
        Input::MovePointer(p);
        Input::ReleaseButton(0);
        Step();
    }
};
}  // namespace
TEST_F(Clicks, APressAndReleaseOverAButtonClicksIt) {
    ClickCounter* clicks = Count(MakeButton("button"));
    PressAt(kCentre);
    EXPECT_EQ(clicks->count, 0) << "a click needs the release";
    // The button reaches 50 pixels from its centre, so a release 10 pixels off still lies on it.
    // Press and release need the same receiver, not the same point.
    ReleaseAt(kCentre + glm::vec2(10, 10));
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(Clicks, AReleaseOverAnotherReceiverClicksNothing) {
    ClickCounter* a = Count(MakeButton("a"));
    // This button covers 150 to 250 pixels right of the centre and does not overlap the first,
    // which ends at 50.
    ClickCounter* b = Count(MakeButton("b", {200, 0}));
    PressAt(kCentre);
    ReleaseAt(kCentre + glm::vec2(200, 0));
    EXPECT_EQ(a->count + b->count, 0);
}

TEST_F(Clicks, OnlyTheTopMostReceiverGetsTheClick) {
    ClickCounter* under = Count(MakeButton("under"));
    Button* over = MakeButton("over");
    ClickCounter* top = Count(over);
    // A label on the top button takes the hit and hands the click to its parent button.
    Image* icon = MakeImage("icon", {}, {40, 40}, &over->gameObject());
    icon->gameObject().AddComponent<Label>()->SetText("Play");
    EventSystem::QueueClick(kCentre);
    Step();
    EXPECT_EQ(top->count, 1);
    EXPECT_EQ(under->count, 0);
}

TEST_F(Clicks, AReceiverThatIsNotInteractableSwallowsTheClick) {
    ClickCounter* under = Count(MakeButton("under"));
    Button* over = MakeButton("over");
    ClickCounter* top = Count(over);
    over->SetInteractable(false);
    EventSystem::QueueClick(kCentre);
    Step();
    EXPECT_EQ(top->count + under->count, 0);
    over->SetInteractable(true);
    // The button itself is interactable again; now the group on its object forbids it. Either way
    // the click must not fall through to the button below.
    over->gameObject().AddComponent<FadeGroup>()->SetInteractable(false);
    EventSystem::QueueClick(kCentre);
    Step();
    EXPECT_EQ(top->count + under->count, 0);
}

TEST_F(Clicks, AWidgetDeactivatedDuringDispatchReceivesNothingMoreThatFrame) {
    ClickCounter* under = Count(MakeButton("under"));
    Button* over = MakeButton("over");
    ClickCounter* top = Count(over);
    // Added after the counter, and the first click is still counted although it switches the
    // button off.
    over->onClick().AddListener(Delegate<void()>::Function([over] { over->gameObject().SetActive(false); }));
    EventSystem::QueueClick(kCentre);
    // Both clicks wait for the same step. The target of the second must therefore be looked up
    // after the first has been handled, not when it was queued.
    EventSystem::QueueClick(kCentre);
    Step();
    EXPECT_EQ(top->count, 1);
    EXPECT_EQ(under->count, 1) << "the second click of the frame finds what lies below";
}

TEST_F(Clicks, DesignerWiredClicksComeFromTemplates) {
    testing_support::TempAssets assets;
    AssetDatabase::SetRoot(assets.root());
    // The target "." is the button's own object, where the counter sits. The anchors at the middle
    // of the bottom edge and the offset of 100 put the button at (0.5 * 720, 0 + 100) = (360,
    // 100), the point clicked below.
    assets.Write("PlayButton", R"({"name": "Play", "components": [
        {"type": "engine.RectTransform", "sizeDelta": [200, 80], "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
         "anchoredPosition": [0, 100]},
        {"type": "engine.Image", "color": "#FFFFFF80"},
        {"type": "engine.Button", "onClick": [{"target": ".", "method": "Count"}]},
        {"type": "ClickCounter"}]})");
    SceneObject* play = Instantiate(AssetDatabase::LoadTemplate("PlayButton"), &canvas->gameObject());
    EventSystem::QueueClick({360, 100});
    Step();
    EXPECT_EQ(play->GetComponent<ClickCounter>()->count, 1);
    // The last two hex digits of the colour are its alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(play->GetComponent<Image>()->color().a, 128.f / 255.f);
}
