// The tech-up choice over the board: one card per offered upgrade. Whoever offers it shows it with
// ShowOverlay<TechUpOverlay>(); a click on a card upgrades and the overlay then hides itself. Its own
// show and hide hooks do nothing.
#pragma once
#include <vector>

#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/TechUpCard.h"

namespace Quarn::Kolvane::UI {

class TechUpOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    // The cards found on the overlay and its active descendants when it was created, in hierarchy order.
    const std::vector<engine::Ref<TechUpCard>>& Cards() const { return cards; }

    static void Fields(engine::FieldList<TechUpOverlay>& f);

protected:
    // Collects the cards and sets each one's OnClicked to hide the overlay.
    void Created() override;
    void OnShow() override;
    void OnHide() override;

private:
    std::vector<engine::Ref<TechUpCard>> cards;
};

}  // namespace Quarn::Kolvane::UI
