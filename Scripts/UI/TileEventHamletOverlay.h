// The hamlet's recruit choice: one button for archers and one for swordsmen, each standing for a unit
// template. The hamlet shows and hides it and awaits PickUnitType; its own show and hide hooks do
// nothing.
#pragma once
#include <utility>
#include <vector>

#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Units/Unit.h"

namespace engine {
class Button;
}

namespace Quarn::Kolvane::UI {

class TileEventHamletOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    using ButtonUnit = std::pair<engine::Ref<engine::Button>, engine::Prefab<Unit>>;

    // The template of the first button clicked from now on. Fails once every button is destroyed.
    engine::Task<engine::Prefab<Unit>> PickUnitType();
    // Archer first, then swordsman, as built when the overlay was created.
    const std::vector<ButtonUnit>& ButtonUnitMap() const { return buttonUnitMap; }

    static void Fields(engine::FieldList<TileEventHamletOverlay>& f);

protected:
    void Created() override;
    void OnShow() override {}
    void OnHide() override {}

private:
    static engine::Task<engine::Prefab<Unit>> FirstPicked(std::vector<ButtonUnit> choices);

    engine::Prefab<Unit> archerPrefab;
    engine::Prefab<Unit> swordsmanPrefab;
    engine::Ref<engine::Button> archerButton;
    engine::Ref<engine::Button> swordsmanButton;
    std::vector<ButtonUnit> buttonUnitMap;
};

}  // namespace Quarn::Kolvane::UI
