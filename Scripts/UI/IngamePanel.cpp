/*
 * Connects the panel to the turn events and the play button while it is shown, and finds the
 * counter for a payment. OnShow resets the panel to its state before the first turn; a click on
 * play hides the button, and TurnStart and TurnEnd then drive the banner. UnsubscribeAll undoes
 * the connections on hiding and on destruction. The receivers are a separate matter: Created
 * collects them and TryGetResourceReceiver searches that list.
 */
#include "Scripts/UI/IngamePanel.h"

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/ICurrencyReceiver.h"

namespace Quarn::Kolvane::UI {

using Quarn::Events::CentralBus;
using Quarn::Events::TurnEnd;
using Quarn::Events::TurnStart;

engine::Event<>& IngamePanel::PlayButtonClicked() const { return playButton->onClick(); }

bool IngamePanel::TryGetResourceReceiver(const IResource& resource, IResourceReceiver*& resourceReceiver) const {
    // Cleared first, so that a false result leaves the caller with nullptr and not an old
    // receiver.
    resourceReceiver = nullptr;
    const auto* amount = dynamic_cast<const Quarn::Base::Runtime::CurrencyAmount*>(&resource);
    if (!amount) return false;
    for (const engine::Ref<engine::Component>& receiver : resourceReceivers) {
        // A destroyed receiver gives nullptr here, and the cast of nullptr is nullptr, so it is
        // skipped like a receiver that has no currency.
        auto* counter = dynamic_cast<ICurrencyReceiver*>(receiver.Get());
        // No early exit: of two counters of one currency the later one is taken.
        if (counter && counter->GetCurrency() == amount->Currency) resourceReceiver = counter;
    }
    return resourceReceiver != nullptr;
}

void IngamePanel::Created() {
    resourceReceivers.clear();
    // The components are fetched by their base type and tested one by one, because the list holds
    // them as Component references.
    for (engine::Component* component : GetComponentsInChildren<engine::Component>())
        if (dynamic_cast<IResourceReceiver*>(component)) resourceReceivers.emplace_back(component);
}

void IngamePanel::OnShow() {
    // Removing first means that a second OnShow without a hide doesn't leave a handler registered
    // twice.
    UnsubscribeAll();
    CentralBus::Subscribe<TurnStart>(engine::Bind(this, &IngamePanel::HandleTurnStart));
    CentralBus::Subscribe<TurnEnd>(engine::Bind(this, &IngamePanel::HandleTurnEnd));
    banner->gameObject().SetActive(false);
    playButton->gameObject().SetActive(true);
    PlayButtonClicked().AddListener(engine::Bind(this, &IngamePanel::HandlePlayClicked));
}

void IngamePanel::OnHide() { UnsubscribeAll(); }

void IngamePanel::Destroyed() { UnsubscribeAll(); }

void IngamePanel::UnsubscribeAll() {
    // These bindings are built anew, so they must name the same object and methods as those in
    // OnShow to match them.
    CentralBus::Unsubscribe<TurnStart>(engine::Bind(this, &IngamePanel::HandleTurnStart));
    CentralBus::Unsubscribe<TurnEnd>(engine::Bind(this, &IngamePanel::HandleTurnEnd));
    // The button can already be gone when this runs from Destroyed, hence the check.
    if (engine::Button* button = playButton.Get()) button->onClick().RemoveListener(engine::Bind(this, &IngamePanel::HandlePlayClicked));
}

void IngamePanel::HandlePlayClicked() {
    playButton->gameObject().SetActive(false);
    // The panel reacts to one click per showing; OnShow adds the listener again.
    PlayButtonClicked().RemoveListener(engine::Bind(this, &IngamePanel::HandlePlayClicked));
}

void IngamePanel::HandleTurnStart(TurnStart& record) {
    // OnShow hid the banner, so the first turn has to activate it. HandleTurnEnd only plays the
    // exit, so later turns normally find it active.
    if (!banner->gameObject().activeSelf()) banner->gameObject().SetActive(true);
    banner->Enter(record.Player);
}

void IngamePanel::HandleTurnEnd(TurnEnd&) { banner->Exit(); }

void IngamePanel::Fields(engine::FieldList<IngamePanel>& f) {
    f("banner", &IngamePanel::banner);
    f("playButton", &IngamePanel::playButton);
}

}  // namespace Quarn::Kolvane::UI
