// The ruins' reward choice: the reward cards found on the overlay when it is created. The ruins show
// and hide it and await PickReward; its own show and hide hooks do nothing.
#pragma once
#include <vector>

#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/UI/TileEventCard.h"

namespace Quarn::Kolvane::UI {

class TileEventRuinsOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    using CurrencyAmount = Quarn::Base::Runtime::CurrencyAmount;

    // The cards active on the overlay's object and under it when it was created, in hierarchy order.
    const std::vector<engine::Ref<TileEventCard>>& Cards() const { return cards; }
    // The reward of the first card clicked from now on: its TileEventPrizeCurrency's amount, or 1 gold.
    // Fails at once without a card, and when the overlay is destroyed before a click.
    engine::Task<CurrencyAmount> PickReward();

    static void Fields(engine::FieldList<TileEventRuinsOverlay>& f);

protected:
    void Created() override;
    void Destroyed() override;
    void OnShow() override {}
    void OnHide() override {}

private:
    static CurrencyAmount RewardOf(const TileEventCard& card);

    std::vector<engine::Ref<TileEventCard>> cards;
    engine::CancellationSource destroyed;
};

}  // namespace Quarn::Kolvane::UI
