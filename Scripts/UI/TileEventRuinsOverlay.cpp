#include "Scripts/UI/TileEventRuinsOverlay.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/TileEvents/TileEventPrizeCurrency.h"

namespace Quarn::Kolvane::UI {

namespace {

using CardHandler = engine::Delegate<void(TileEventCard*)>;

// One handler on the Clicked event of every card, removed from the cards still alive when this goes
// (also when the awaiting flow is dropped).
class CardListeners {
public:
    CardListeners(std::vector<engine::Ref<TileEventCard>> cards, CardHandler handler)
        : cards_(std::move(cards)), handler_(std::move(handler)) {
        for (const engine::Ref<TileEventCard>& card : cards_)
            if (TileEventCard* c = card.Get()) c->Clicked().AddListener(handler_);
    }
    ~CardListeners() {
        for (const engine::Ref<TileEventCard>& card : cards_)
            if (TileEventCard* c = card.Get()) c->Clicked().RemoveListener(handler_);
    }
    CardListeners(const CardListeners&) = delete;
    CardListeners& operator=(const CardListeners&) = delete;

private:
    std::vector<engine::Ref<TileEventCard>> cards_;
    CardHandler handler_;
};

}  // namespace

void TileEventRuinsOverlay::Fields(engine::FieldList<TileEventRuinsOverlay>&) {}

void TileEventRuinsOverlay::Created() {
    for (TileEventCard* card : GetComponentsInChildren<TileEventCard>()) cards.emplace_back(card);
}

void TileEventRuinsOverlay::Destroyed() { destroyed.Cancel(); }

engine::Task<TileEventRuinsOverlay::CurrencyAmount> TileEventRuinsOverlay::PickReward() {
    // Only locals from here on: the overlay may be destroyed while the pick waits.
    const engine::CancellationToken overlayGone = destroyed.Token();
    if (std::ranges::none_of(cards, [](const engine::Ref<TileEventCard>& c) { return c.Get() != nullptr; }))
        throw engine::MissingReferenceError(gameObject().name() + ": the ruins overlay has no reward card to pick");
    engine::CompletionSource<engine::Ref<TileEventCard>> pick;
    const CardListeners listening(cards, CardHandler::Function([pick](TileEventCard* card) mutable {
        pick.TrySetResult(engine::Ref<TileEventCard>(card));
    }));
    auto click = pick.Wait(overlayGone);  // named: g++ 12 may destroy a co_await operand's temporaries twice
    const engine::Ref<TileEventCard> clicked = co_await click;
    co_return RewardOf(*clicked);
}

TileEventRuinsOverlay::CurrencyAmount TileEventRuinsOverlay::RewardOf(const TileEventCard& card) {
    if (const auto* prize = card.GetComponent<Quarn::Kolvane::TileEventPrizeCurrency>()) return prize->GetCurrencyAmount();
    const EconomyManager* economy = EconomyManager::Instance();
    if (!economy) throw engine::MissingReferenceError("The ruins' default reward needs the wallet's gold");
    return CurrencyAmount(economy->Gold(), 1);
}

}  // namespace Quarn::Kolvane::UI
