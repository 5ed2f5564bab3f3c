// What the payment tests need beside a board or alone, over a copy of the project's assets: the
// wallet with the project's currencies, the panel manager showing the real in-game panel (with its
// gold and science counters), and a recorder of the wallet's changes.
#pragma once
#include <string>
#include <vector>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/UI/CurrencyCounterNew.h"
#include "Scripts/UI/IngamePanel.h"
#include "tests/Support/TempAssets.h"

namespace economy_test {

using Quarn::Kolvane::EconomyManager;
using Quarn::Kolvane::UI::CurrencyCounterNew;
using Quarn::Kolvane::UI::IngamePanel;

// Every WalletChanged while it lives, in order.
class WalletRecorder final : public engine::Component {
public:
    std::vector<Quarn::Events::WalletChanged> changes;
    void Heard(Quarn::Events::WalletChanged& record) { changes.push_back(record); }
    // The deltas of one currency.
    std::vector<int> Deltas(const Quarn::Base::Runtime::Currency* currency) const {
        std::vector<int> deltas;
        for (const auto& c : changes)
            if (c.Currency == currency) deltas.push_back(c.Delta);
        return deltas;
    }

protected:
    void Created() override {
        Quarn::Events::CentralBus::Subscribe<Quarn::Events::WalletChanged>(engine::Bind(this, &WalletRecorder::Heard));
    }
    void Destroyed() override {
        Quarn::Events::CentralBus::Unsubscribe<Quarn::Events::WalletChanged>(engine::Bind(this, &WalletRecorder::Heard));
    }
};

// The wallet over the project's currencies; with `withSaveManager` also the save manager it works on.
inline EconomyManager* CreateWallet(const testing_support::TempAssets& assets, bool withSaveManager) {
    assets.Write("Test/Wallet", std::string(R"({"name": "Wallet", "components": [)") +
                                    (withSaveManager ? R"({"type": "SaveManager"}, )" : "") +
                                    R"({"type": "Quarn.Kolvane.EconomyManager", "gold": "Currencies/Gold",
        "science": "Currencies/Science", "token": "Currencies/Token"}]})");
    return engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Wallet"))->GetComponent<EconomyManager>();
}

// A canvas with the panel manager over the project's catalogue, showing the in-game panel (shown
// before the caller steps a frame, as the level mode does when it builds a level).
inline IngamePanel* ShowIngamePanel(const testing_support::TempAssets& assets) {
    assets.Write("Test/Canvas", R"({"name": "Canvas", "components": [{"type": "engine.Canvas"},
        {"type": "engine.RectTransform"}, {"type": "Quarn.Base.Runtime.UI.UIManager", "uiElements": "UI/UIElements"}]})");
    engine::SceneObject* canvas = engine::Instantiate(engine::AssetDatabase::LoadTemplate("Test/Canvas"));
    return canvas->GetComponent<Quarn::Base::Runtime::UI::UIManager>()->ShowPanel<IngamePanel>();
}

// The panel's counter named "Gold" or "Science".
inline CurrencyCounterNew* CounterOn(const IngamePanel& panel, const std::string& name) {
    engine::Transform* counter = panel.transform().Find("Counters/" + name);
    return counter ? counter->gameObject().GetComponent<CurrencyCounterNew>() : nullptr;
}

}  // namespace economy_test
