/*
 * Plays a toast overlay through its life: it shows its text, waits, floats up while fading, then
 * hides itself. The overlay and its text box come from a JSON prefab, and the tests sample height,
 * opacity and visibility at times inside each phase. Showing again restarts from the first
 * position, and hiding early does not stop the animation.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Base/Runtime/UI/InfoOverlay.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::UI::InfoOverlay;

namespace {

class InfoOverlayTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { Quarn::Base::RegisterBaseUIClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());
        // The root starts inactive, so the toast stays hidden until Show. The box begins at height
        // 100, the start that each replay must return to.
        assets.Write("Toast", R"({"name": "Toast", "active": false, "components": [{"type": "Quarn.Base.Runtime.UI.InfoOverlay",
            "textBox": "Box", "description": "Box/Label", "canvasGroup": "Box"}], "children": [
                {"name": "Box", "components": [{"type": "engine.RectTransform", "anchoredPosition": [0, 100]},
                    {"type": "engine.FadeGroup"}], "children": [{"name": "Label", "components": [{"type": "engine.Label"}]}]}]})");
        toast = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Toast"))->GetComponent<InfoOverlay>();
        box = &toast->transform().Find("Box")->gameObject();
    }

    float BoxY() const { return box->transform().localPosition().y; }
    float Alpha() const { return box->GetComponent<engine::FadeGroup>()->alpha(); }
    bool Visible() const { return toast->gameObject().activeSelf(); }

    testing_support::TempAssets assets;
    InfoOverlay* toast = nullptr;
    engine::SceneObject* box = nullptr;
};

TEST_F(InfoOverlayTest, ShowsTheTextWaitsThenFloatsUpFadingAndHidesItself) {
    toast->SetText("Saved");
    toast->Show();
    EXPECT_EQ(box->transform().Find("Label")->gameObject().GetComponent<engine::Label>()->text(), "Saved");
    // Still inside the wait. At 0.9 s in all the box is on its way, and by 1.25 s it has risen 240
    // units, from 100 to 340.
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(BoxY(), 100.f);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    RunFor(0.35f);
    EXPECT_GT(BoxY(), 100.f);
    EXPECT_LT(Alpha(), 1.f);
    EXPECT_TRUE(Visible());
    RunFor(0.35f);
    EXPECT_FALSE(Visible());
    EXPECT_FLOAT_EQ(BoxY(), 340.f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

TEST_F(InfoOverlayTest, ShowingAgainReplaysFromTheWaitAndTheFirstStart) {
    toast->Show();
    RunFor(0.9f);
    // Called in mid-flight, when the box is above 100 and partly faded. Starting from there would
    // end higher than 340, so both values have to be put back first.
    toast->Show();
    EXPECT_FLOAT_EQ(BoxY(), 100.f);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    RunFor(0.55f);
    EXPECT_FLOAT_EQ(BoxY(), 100.f) << "the wait runs again";
    // Counted from the second Show, 0.55 + 0.7 = 1.25 s, as long as a first run takes.
    RunFor(0.7f);
    EXPECT_FALSE(Visible());
    EXPECT_FLOAT_EQ(BoxY(), 340.f);
}

TEST_F(InfoOverlayTest, HidingByOtherMeansLetsTheAnimationRunOn) {
    toast->Show();
    RunFor(0.3f);
    toast->Hide();
    RunFor(1.f);
    // The box reached its end height while hidden, so the next Show has to reset it before it is
    // seen.
    EXPECT_FLOAT_EQ(BoxY(), 340.f);
    EXPECT_FALSE(Visible());
    toast->Show();
    EXPECT_FLOAT_EQ(BoxY(), 100.f);
    EXPECT_TRUE(Visible());
}

}  // namespace
