/*
 * Runs the ruins' reward as one long coroutine: pick, payment, landing, an optional tech-up, then
 * vanishing. OnTechUp works beside it and reports back only through acquiredCompleted, which the
 * coroutine polls. As the ruins may be destroyed during a wait, a Ref to them is tested after each
 * one before members are used.
 */
#include "Scripts/TileEvents/TileEventRuins.h"

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/TypeNames.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/TileEvents/ChoiceOverlay.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/UI/TileEventRuinsOverlay.h"

namespace Quarn::Kolvane {

using Quarn::Base::Runtime::CurrencyAmount;
using Quarn::Base::Runtime::UI::UIManager;
using Quarn::Events::CentralBus;
using Quarn::Events::TechUp;
using UI::TileEventRuinsOverlay;

void TileEventRuins::Fields(engine::FieldList<TileEventRuins>& f) { f.Base<TileEvent>(); }

engine::Task<> TileEventRuins::OnAcquired(PlayerConfig* playerConfig, Level*) {
    if (!IsHuman(playerConfig)) {
        Vanish();
        co_return;
    }
    TileEventRuinsOverlay* overlay = ShowChoice<TileEventRuinsOverlay>();
    const engine::Ref<TileEventRuins> self(this);
    const CurrencyAmount reward = co_await overlay->PickReward();
    if (!self) co_return;
    const Counter counter = Counter::Find(reward.Currency);
    // This exit comes before the subscription, so it has no tech-up listener to remove.
    if (!counter.Get()) {
        HideChoice<TileEventRuinsOverlay>();
        Vanish();
        co_return;
    }
    // From here on a tech-up picked while the reward flies counts for the wait below.
    CentralBus::Subscribe<TechUp>(engine::Bind(this, &TileEventRuins::OnTechUp));
    Pay(counter, reward, 0.2f);
    HideChoice<TileEventRuinsOverlay>();
    // A payment of nothing announces no icon, and a counter that never received an icon is not Completed.
    if (reward.Amount > 0) {
        // Waits are named before they are awaited: g++ 12 may destroy a co_await operand's temporaries twice.
        auto landed = engine::WaitUntil([counter] { return !counter.Get() || counter.Get()->Completed(); });
        co_await landed;
    }
    if (!self) co_return;
    // The balance is read only now, after the icons have landed, so that it includes the reward.
    if (AwaitsTechUp(reward)) {
        // The condition also ends when the ruins are destroyed, since the flag could then never be
        // set.
        auto settled = engine::WaitUntil([self] { return !self || self->acquiredCompleted; });
        co_await settled;
    } else {
        // Without a wait the listener has to go, or a later, unrelated tech-up would still reach
        // these ruins.
        CentralBus::Unsubscribe<TechUp>(engine::Bind(this, &TileEventRuins::OnTechUp));
    }
    if (!self) co_return;
    co_await engine::Delay(VanishDelayMs);
    if (self) Vanish();
}

bool TileEventRuins::AwaitsTechUp(const CurrencyAmount& reward) {
    const EconomyManager* economy = EconomyManager::Instance();
    const GameVars* game = CurrentGameVars();
    if (!economy || !game || reward.Currency != economy->Science()) return false;
    // Reaching the cost exactly is enough: with a cost of 10, a balance of 8 plus a reward of 2
    // waits, while a balance of 9 after landing does not.
    if (economy->Get(economy->Science()).Amount < game->TechUpCost) return false;
    const UIManager* ui = UIManager::Instance();
    // Without the overlay's template the human could not pick a tech-up, and a wait for one might
    // never end.
    if (ui && ui->HasTemplate<UI::TechUpOverlay>()) return true;
    engine::Log::Error("The ruins' science reward reaches a tech-up, but the panel catalogue has no " +
                       Quarn::Base::ClassName(typeid(UI::TechUpOverlay)) + " to pick it on; the ruins do not wait");
    return false;
}

void TileEventRuins::OnTechUp(TechUp&) {
    // Unsubscribing first makes this a one-time handler, so further tech-ups do not schedule
    // another call.
    CentralBus::Unsubscribe<TechUp>(engine::Bind(this, &TileEventRuins::OnTechUp));
    // The unscaled clock keeps the 0.3 s the same at any game speed. The callback writes through a
    // raw this, which is why the call is linked to the ruins.
    engine::tween::DelayedCall(TechUpSettleSeconds, [this] { acquiredCompleted = true; }, engine::Clock::Unscaled)
        .LinkTo(*this);
}

// The object is deactivated, not destroyed, so AcquiredCompleted can still be read afterwards.
void TileEventRuins::Vanish() { gameObject().SetActive(false); }

}  // namespace Quarn::Kolvane
