// The tech-up overlay: a card's click records the upgrade, raises TechUp for the human and then
// hides the overlay; nothing is spent.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Log.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "tests/Scripts/EconomyTestKit.h"
#include "tests/Scripts/UI/PanelFixture.h"
#include "tests/Support/TempDataFolder.h"

using Quarn::Events::CentralBus;
using Quarn::Events::TechUp;
using Quarn::Kolvane::UI::TechUpCard;
using Quarn::Kolvane::UI::TechUpOverlay;

namespace {

// Every TechUp, and whether the overlay was still visible when it was delivered.
class TechUpRecorder final : public engine::Component {
public:
    // Ids are copied out as strings, so the entries can be checked after the record has been
    // delivered and is gone.
    struct Heard {
        PlayerId player;
        std::string previousUnitId;
        std::string newUnitId;
        bool overlayVisible;
    };
    std::vector<Heard> heard;
    const TechUpOverlay* overlay = nullptr;

    // Reads the overlay's visibility during delivery, the only moment at which the order of
    // raising and hiding can be seen. `overlay` must be set before any TechUp is raised, as it is
    // used without a check. A record without a new unit is noted with an empty id.
    void OnTechUp(TechUp& record) {
        heard.push_back({record.PlayerId, record.PreviousUnitId, record.NewUnitFab ? record.NewUnitFab->Id() : "",
                         overlay->gameObject().activeSelf()});
    }

protected:
    void Created() override { CentralBus::Subscribe<TechUp>(engine::Bind(this, &TechUpRecorder::OnTechUp)); }
    // Names the same object and method as the subscription, so the bus finds the entry and does
    // not call a destroyed recorder.
    void Destroyed() override { CentralBus::Unsubscribe<TechUp>(engine::Bind(this, &TechUpRecorder::OnTechUp)); }
};

class TechUpOverlays : public PanelFixture {
protected:
    // The base SetUp comes first because it copies the project's assets and sets the asset root
    // that the templates below build on. The catalogue must then be written before the manager is
    // created over it.
    void SetUp() override {
        PanelFixture::SetUp();
        // The real overlay with two more cards: one that upgrades swordsmen otherwise, one without templates.
        assets.Write("Test/TechUpOverlay", R"({"base": "UI/Panels/TechUpOverlay", "children": [{"name": "Cards",
            "children": [
              {"name": "SwordToRifle", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Button"},
                {"type": "Quarn.Kolvane.UI.TechUpCard", "button": "Cards/SwordToRifle", "previousUnitFab": "Units/Sword",
                 "newUnitFab": "Units/Rifle"}]},
              {"name": "Blank", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Button"},
                {"type": "Quarn.Kolvane.UI.TechUpCard", "button": "Cards/Blank"}]},
              {"name": "Hidden", "active": false, "components": [{"type": "engine.Button"},
                {"type": "Quarn.Kolvane.UI.TechUpCard", "button": "Cards/Hidden"}]}
            ]}]})");
        assets.Write("Test/Catalogue", R"({"type": "Quarn.Base.Runtime.UI.UIElementsCollection",
            "panels": ["Test/TechUpOverlay"]})");
        wallet = economy_test::CreateWallet(assets, true);
        manager = CreateManager("Test/Catalogue");
        // This first show creates the overlay, which is when it collects its cards. Later shows
        // bring back the same object, so the pointer can be kept for the whole test.
        overlay = manager->ShowOverlay<TechUpOverlay>();
        ASSERT_NE(overlay, nullptr);
        recorder = engine::SceneObject::Create("recorder")->AddComponent<TechUpRecorder>();
        recorder->overlay = overlay;
    }
    // Shows the overlay and clicks the card's button.
    void Pick(const std::string& card) {
        // Each pick hides the overlay, and hidden cards do not listen, so it has to be shown again
        // before every click.
        manager->ShowOverlay<TechUpOverlay>();
        Child(*overlay, "Cards/" + card).GetComponent<engine::Button>()->OnClick();
    }
    // Reads the upgrades from the save data itself, as a map from the replaced unit's id to the
    // new one's.
    const std::map<std::string, std::string>& Upgrades() const {
        return SaveManager::Instance()->Main()->Data.upgradedUnits;
    }

    // A member, so it is constructed with the fixture and already in place when SetUp and the save
    // manager run.
    testing_support::TempDataFolder folder;
    Quarn::Kolvane::EconomyManager* wallet = nullptr;
    UIManager* manager = nullptr;
    TechUpOverlay* overlay = nullptr;
    TechUpRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(TechUpOverlays, AClickRecordsTheUpgradeRaisesOneTechUpAndThenHidesTheOverlay) {
    // Gives the wallet something to lose: with a balance of 0, a pick that charged science might
    // go unnoticed.
    wallet->Add(wallet->Science(), 12);
    Pick("Sword");
    ASSERT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->heard[0].player, PlayerId::Human);
    EXPECT_EQ(recorder->heard[0].previousUnitId, "sword");
    EXPECT_EQ(recorder->heard[0].newUnitId, "sword_up");
    EXPECT_TRUE(recorder->heard[0].overlayVisible) << "hidden only after the TechUp handlers ran";
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(Upgrades(), (std::map<std::string, std::string>{{"sword", "sword_up"}}));
    EXPECT_EQ(wallet->Get(wallet->Science()).Amount, 12) << "a pick costs nothing";

    // Clicks the button directly instead of using Pick, which would show the overlay first.
    Child(*overlay, "Cards/Bow").GetComponent<engine::Button>()->OnClick();
    EXPECT_EQ(recorder->heard.size(), 1u) << "the hidden overlay's cards do not listen";
}

TEST_F(TechUpOverlays, LaterPicksAddMappingsOrReplaceTheOneOfTheSameUnit) {
    Pick("Sword");
    Pick("Bow");
    EXPECT_EQ(Upgrades(), (std::map<std::string, std::string>{{"bow", "rifle"}, {"sword", "sword_up"}}));
    // The map holds one entry per replaced unit, so this card overwrites the target of "sword" and
    // leaves "bow" alone. Both units now lead to "rifle", which is allowed.
    Pick("SwordToRifle");
    EXPECT_EQ(Upgrades(), (std::map<std::string, std::string>{{"bow", "rifle"}, {"sword", "rifle"}}));
    // The fourth pick repeats the first card. It still raises a TechUp and puts "sword_up" back in
    // place of "rifle".
    Pick("Sword");
    EXPECT_EQ(recorder->heard.size(), 4u) << "the same card again raises TechUp again";
    EXPECT_EQ(Upgrades().at("sword"), "sword_up");
}

TEST_F(TechUpOverlays, ACardWithoutTemplatesOnlyClosesTheOverlayWithAnError) {
    engine::LogCapture log;
    Pick("Blank");
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_TRUE(Upgrades().empty());
    // Exactly one error that names the card's object, so a designer can find the card that lacks
    // its templates.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Blank"), 1);
}

TEST_F(TechUpOverlays, TheOverlayKeepsTheCardsThatWereActiveWhenItWasCreated) {
    std::vector<std::string> names;
    for (const auto& card : overlay->Cards()) names.push_back(card->gameObject().name());
    // The real overlay's own cards come first, followed by the added ones in template order.
    // Hidden was inactive at creation and is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Sword", "Bow", "SwordToRifle", "Blank"}));
    EXPECT_FALSE(Child(*overlay, "Cards/Hidden").GetComponent<TechUpCard>()->OnClicked) << "never wired to hide it";
}
