/*
 * Pairs each button with its unit template when created, then waits for the first click on one of
 * the buttons and returns the template paired with it.
 */
#include "Scripts/UI/TileEventHamletOverlay.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/PrefabField.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/FirstClick.h"

namespace Quarn::Kolvane::UI {

void TileEventHamletOverlay::Fields(engine::FieldList<TileEventHamletOverlay>& f) {
    f("archerPrefab", &TileEventHamletOverlay::archerPrefab);
    f("swordsmanPrefab", &TileEventHamletOverlay::swordsmanPrefab);
    f("archerButton", &TileEventHamletOverlay::archerButton);
    f("swordsmanButton", &TileEventHamletOverlay::swordsmanButton);
}

void TileEventHamletOverlay::Created() {
    buttonUnitMap = {{archerButton, archerPrefab}, {swordsmanButton, swordsmanPrefab}};
}

// The map is copied into the pick: the overlay may be destroyed while the pick waits.
engine::Task<engine::Prefab<Unit>> TileEventHamletOverlay::PickUnitType() { return FirstPicked(buttonUnitMap); }

// Static and taking its list by value, so the waiting coroutine holds its own copy and uses no
// member of the overlay.
engine::Task<engine::Prefab<Unit>> TileEventHamletOverlay::FirstPicked(std::vector<ButtonUnit> choices) {
    std::vector<engine::Button*> buttons;
    // Null buttons are added too, which keeps both lists in step: picked 1 is the swordsman in
    // either.
    for (const ButtonUnit& choice : choices) buttons.push_back(choice.first.Get());
    const int picked = co_await engine::FirstClick(buttons);
    co_return choices[static_cast<std::size_t>(picked)].second;
}

}  // namespace Quarn::Kolvane::UI
