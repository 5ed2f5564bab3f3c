/*
 * Builds badge prefabs from JSON in a temporary folder and checks which icon they show, how they
 * move and when they refresh. A badge takes its icon from the first criteria in its list that
 * shows, and the config of that criteria also names a shared animation. A switchable criteria lets
 * a test change the answer and raise the event that listening turns on. As loaded assets are
 * shared, badges with the same criteria or animation also share its state, and the last one to go
 * has to stop both.
 */
#include <string>

#include <gtest/gtest.h>

#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Base/Runtime/UI/CTA.h"
#include "Base/Runtime/UI/CTACriteria.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TempAssets.h"

using Quarn::Base::Runtime::UI::CTA;
using Quarn::Base::Runtime::UI::CTAAnimation;
using Quarn::Base::Runtime::UI::CTACriteria;
using engine::SceneObject;

namespace {
// A criteria a test switches on and off; a change notifies the badges while it listens.
class SwitchCriteria final : public CTACriteria {
public:
    bool ShowAny() const override { return on; }
    bool ShowSpecific(const std::string&) const override { return on; }
    // Raises the event even if the value is unchanged. The handler is empty until the criteria
    // listens, and calling an empty std::function would throw, hence the check.
    void Switch(bool value) {
        on = value;
        if (OnEventInvoked) OnEventInvoked();
    }
    bool IsListening() const { return Listening; }

    static void Fields(engine::FieldList<SwitchCriteria>& f) { f.Base<CTACriteria>(); }

private:
    bool on = false;
};

class CTATest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() {
        Quarn::Base::RegisterBaseUIClasses();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        // Registered under its bare class name, which is what the "type" in the Switch asset
        // refers to.
        ENGINE_ASSET(registry, SwitchCriteria);
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::SetRoot(assets.root());
        assets.Write("Icons", R"({"type": "engine.SpriteSheet", "image": "Icons.png", "width": 64, "height": 64,
            "sprites": {"star": {"rect": [0, 0, 32, 32]}, "bell": {"rect": [32, 0, 32, 32]}}})");
        const char* kinds[] = {"None", "Scale", "UpDown"};
        // The index doubles as the animationType number in the asset: 0 for None, 1 for Scale, 2
        // for UpDown. Each kind gets an animation, a config and an always-on criteria that refer
        // to one another by name.
        for (int kind = 0; kind < 3; ++kind) {
            const std::string name = kinds[kind];
            assets.Write("Anim" + name, R"({"type": "Quarn.Base.Runtime.UI.CTAAnimation", "animationType": )" +
                                            std::to_string(kind) + "}");
            assets.Write("Config" + name, R"({"type": "Quarn.Base.Runtime.UI.CTAConfig", "icon": "Icons#star",
                "sharedAnimation": "Anim)" + name + R"("})");
            assets.Write("Always" + name,
                         R"({"type": "Quarn.Base.Runtime.UI.CTACriteriaAlwaysOn", "config": "Config)" + name + R"("})");
        }
        assets.Write("BellConfig", R"({"type": "Quarn.Base.Runtime.UI.CTAConfig", "icon": "Icons#bell",
            "sharedAnimation": "AnimScale"})");
        // Uses the bell and not the star, so a test can tell from the icon which criteria won.
        assets.Write("Switch", R"({"type": "SwitchCriteria", "config": "BellConfig"})");
    }

    // Each badge gets its own template: the database keeps a template once loaded.
    CTA* MakeBadge(const std::string& criterias) {
        const std::string path = "Badge" + std::to_string(++badges);
        assets.Write(path, R"({"name": "Badge", "components": [{"type": "Quarn.Base.Runtime.UI.CTA",
            "iconRenderer": "Icon", "criterias": [)" + criterias + R"(]}],
            "children": [{"name": "Icon", "components": [{"type": "engine.Image"}]}]})");
        // The badge is live once instantiated, so its icon can be read straight away without
        // stepping a frame.
        return engine::Instantiate(engine::AssetDatabase::LoadTemplate(path))->GetComponent<CTA>();
    }

    // Gives an empty string when the badge shows no icon, and that is how the tests recognise a
    // hidden badge.
    static std::string IconOf(const CTA* badge) {
        return badge->transform().Find("Icon")->gameObject().GetComponent<engine::Image>()->sprite().name();
    }

    // Repeated loads give the same object the badges hold, so switching it here reaches them.
    SwitchCriteria* Switch() { return engine::AssetDatabase::Load<SwitchCriteria>("Switch"); }

    testing_support::TempAssets assets;
    int badges = 0;
};

TEST_F(CTATest, TheFirstCriteriaThatShowsGivesTheIcon) {
    struct Case {
        const char* criterias;
        const char* icon;
    };
    // In the second case the switch is off, so the search passes over it and the always-on
    // criteria supplies the star.
    for (const Case& c : {Case{R"("AlwaysScale")", "star"}, Case{R"("Switch", "AlwaysNone")", "star"},
                          Case{"", ""}, Case{R"("Switch")", ""}}) {
        CTA* badge = MakeBadge(c.criterias);
        EXPECT_EQ(IconOf(badge), c.icon) << c.criterias;
        if (!*c.icon) {
            EXPECT_EQ(badge->transform().localScale(), glm::vec3(1.f));
            EXPECT_EQ(badge->transform().localPosition(), glm::vec3(0.f));
        }
    }
}

TEST_F(CTATest, BadgesSharingAScaleAnimationPulseInStep) {
    CTA* first = MakeBadge(R"("AlwaysScale")");
    CTA* second = MakeBadge(R"("AlwaysScale")");
    const std::pair<float, float> scaleAt[] = {{0.5f, 1.05f}, {1.f, 1.1f}, {1.5f, 1.05f}, {2.f, 1.f}};
    float now = 0.f;
    for (const auto& [seconds, scale] : scaleAt) {
        // The table holds times since the start, so just the difference is run: 0.5 s for each
        // row.
        RunFor(seconds - now);
        now = seconds;
        // The scale climbs from 1 to 1.1 in one second and returns in the next, so 1.05 is passed
        // at 0.5 s and again at 1.5 s.
        EXPECT_NEAR(first->transform().localScale().x, scale, 0.01f) << seconds;
        EXPECT_EQ(first->transform().localScale(), second->transform().localScale());
    }
}

TEST_F(CTATest, AnUpDownBadgeBobsTenUnitsOverTwoSeconds) {
    CTA* badge = MakeBadge(R"("AlwaysUpDown")");
    float highest = 0.f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const glm::vec3 p = badge->transform().localPosition();
        EXPECT_EQ(p.x, 0.f);
        EXPECT_EQ(p.z, 0.f);
        EXPECT_GE(p.y, 0.f);
        EXPECT_LE(p.y, 10.f);
        highest = std::max(highest, p.y);
    }
    // The bounds in the loop would also hold for a badge that never moved; the peak shows that it
    // does reach the top.
    EXPECT_NEAR(highest, 10.f, 0.01f);
    EXPECT_NEAR(badge->transform().localPosition().y, 0.f, 0.05f);
}

TEST_F(CTATest, ANoneAnimationStaysAtRest) {
    CTA* badge = MakeBadge(R"("AlwaysNone")");
    RunFor(0.5f);
    EXPECT_EQ(badge->transform().localPosition(), glm::vec3(0.f));
    EXPECT_EQ(badge->transform().localScale(), glm::vec3(1.f));
}

TEST_F(CTATest, AListeningCriteriaRefreshesItsBadges) {
    CTA* badge = MakeBadge(R"("Switch")");
    Switch()->Switch(true);
    EXPECT_EQ(IconOf(badge), "") << "not listening yet";
    Switch()->UpdateListeningState();
    // The value is already true, but raising the event again is what makes the badge look now that
    // the criteria listens.
    Switch()->Switch(true);
    EXPECT_EQ(IconOf(badge), "bell");
    badge->gameObject().SetActive(false);
    Switch()->Switch(false);
    EXPECT_EQ(IconOf(badge), "") << "a disabled badge stays subscribed";
    badge->gameObject().SetActive(true);
    // Going inactive and active again must not subscribe the badge twice.
    EXPECT_EQ(Switch()->OnDirty.ListenerCount(), 1u);
}

TEST_F(CTATest, DestroyingTheLastBadgeStopsTheListeningAndTheAnimation) {
    // Switched on before the badges exist, so they show the bell at once and the animation runs
    // without an event.
    Switch()->Switch(true);
    CTA* first = MakeBadge(R"("Switch")");
    CTA* second = MakeBadge(R"("Switch")");
    Switch()->UpdateListeningState();
    // Moves the shared scale away from 1; otherwise the last expectation would hold even if the
    // old tween were still there.
    RunFor(0.5f);
    engine::DestroyImmediate(&first->gameObject());
    // One badge still uses the criteria, so listening may not stop with the first to go.
    EXPECT_TRUE(Switch()->IsListening());
    engine::DestroyImmediate(&second->gameObject());
    EXPECT_FALSE(Switch()->IsListening());
    CTAAnimation* animation = engine::AssetDatabase::Load<CTAAnimation>("AnimScale");
    EXPECT_EQ(animation->GetAnimationTransform().Scale, glm::vec3(1.f)) << "a fresh tween from rest";
}

}  // namespace
