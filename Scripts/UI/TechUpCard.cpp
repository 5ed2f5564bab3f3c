/*
 * Connects the button to HandleClick while the card is enabled; the click goes to the save record
 * first, then to the bus, then to OnClicked.
 */
#include "Scripts/UI/TechUpCard.h"

#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Events/GameEvents.h"

namespace Quarn::Kolvane::UI {

void TechUpCard::HandleClick() {
    if (!previousUnitFab || !newUnitFab) {
        engine::Log::Error("The tech-up card '" + gameObject().name() + "' lacks its previousUnitFab or newUnitFab");
    } else {
        // Without a save manager or a main slot only the record is skipped; TechUp is still
        // raised.
        if (SaveManager* saves = SaveManager::Instance(); saves && saves->Main())
            saves->Main()->AddToUpgradedUnits(*previousUnitFab.Get(), *newUnitFab.Get());
        // The event names the replaced unit by its id but carries the new one as a template.
        Quarn::Events::CentralBus::Raise(Quarn::Events::TechUp(PlayerId::Human, previousUnitFab->Id(), newUnitFab));
    }
    // Calling an empty std::function would throw.
    if (OnClicked) OnClicked();
}

void TechUpCard::Enabled() {
    if (button) button->onClick().AddListener(engine::Bind(this, &TechUpCard::HandleClick));
}

void TechUpCard::Disabled() {
    if (button) button->onClick().RemoveListener(engine::Bind(this, &TechUpCard::HandleClick));
}

void TechUpCard::Fields(engine::FieldList<TechUpCard>& f) {
    f("button", &TechUpCard::button);
    f("previousUnitFab", &TechUpCard::previousUnitFab)("newUnitFab", &TechUpCard::newUnitFab);
}

}  // namespace Quarn::Kolvane::UI
