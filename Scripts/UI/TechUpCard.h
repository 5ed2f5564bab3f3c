// One card of the tech-up choice: a click records that `newUnitFab` replaces `previousUnitFab` for
// the human, raises TechUp and then runs OnClicked. It listens to its button while it is enabled.
#pragma once
#include <functional>

#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane::UI {

class TechUpCard final : public engine::Component {
public:
    // Run after a click has been handled (set by the overlay to hide itself).
    std::function<void()> OnClicked;

    engine::Button* Button() const { return button.Get(); }
    // Records the upgrade on the save slot, raises TechUp for the human, then runs OnClicked. Without
    // both templates it logs an error and only runs OnClicked.
    void HandleClick();

    static void Fields(engine::FieldList<TechUpCard>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<engine::Button> button;
    engine::Prefab<Unit> previousUnitFab;
    engine::Prefab<Unit> newUnitFab;
};

}  // namespace Quarn::Kolvane::UI
