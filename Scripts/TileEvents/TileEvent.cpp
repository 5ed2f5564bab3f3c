/*
 * Gives the tile features their shared start-up, greyscale blink and payment. Started links tile
 * and feature both ways before it calls OnStart, so a subclass can already use Tile() there. A
 * subclass obtains a Counter and passes it to Pay, which either launches flying icons or turns to
 * the wallet directly, never both.
 */
#include "Scripts/TileEvents/TileEvent.h"

#include <string>

#include "Base/Runtime/Currency.h"
#include "Base/Runtime/UI/ResourceMoveOverlay.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Board/TileHelper.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/UI/IngamePanel.h"

namespace Quarn::Kolvane {

namespace {
constexpr const char* kGreyscale = "GREYSCALE_ON";
}

void TileEvent::Fields(engine::FieldList<TileEvent>& f) { f("sprite", &TileEvent::sprite); }

void TileEvent::Started() {
    Quarn::Kolvane::Tile* host = nullptr;
    if (TileHelper::TryGetTile(transform().position(), host)) {
        tile = host;
        host->SetTileObject(this);
    }
    OnStart();
}

using Quarn::Base::Runtime::CurrencyAmount;
using Quarn::Base::Runtime::UI::ResourceMoveOverlay;
using Quarn::Base::Runtime::UI::UIManager;

TileEvent::Counter TileEvent::Counter::Find(const Quarn::Base::Runtime::Currency* currency) {
    Counter counter;
    const UIManager* panels = UIManager::Instance();
    const UI::IngamePanel* panel = panels ? panels->GetCurrentPanelAs<UI::IngamePanel>() : nullptr;
    // The receiver is a plain interface pointer that cannot tell when its object dies, so the same
    // object is also held as a Ref, which Get tests first. A receiver that is no engine object
    // leaves the Ref empty and reads as missing.
    if (panel && panel->TryGetResourceReceiver(CurrencyAmount(currency, 0), counter.receiver))
        counter.object = dynamic_cast<engine::Object*>(counter.receiver);
    return counter;
}

bool TileEvent::IsHuman(const PlayerConfig* playerConfig) {
    return playerConfig && playerConfig->Id() == PlayerConfig::PlayerId::Human;
}

void TileEvent::Pay(const Counter& counter, const CurrencyAmount& amount, float totalSpawnDuration) const {
    // The amount is tested before the currency, so a reward of 0 without a currency ends quietly
    // instead of logging an error.
    if (amount.Amount <= 0) return;
    if (!amount.Currency) {
        engine::Log::Error(gameObject().name() + ": a payment without a currency pays nothing");
        return;
    }
    UIManager* panels = UIManager::Instance();
    // The overlay is shown only while the counter still exists; a null from any step falls through
    // to the direct credit below.
    ResourceMoveOverlay* flight = counter.Get() && panels ? panels->ShowOverlay<ResourceMoveOverlay>() : nullptr;
    if (flight) {
        flight->MoveResource(amount, transform().position(), true, counter.Get(), totalSpawnDuration);
        return;
    }
    engine::Log::Warning(gameObject().name() + ": no in-game counter of " + amount.Currency->UIName() + "; " +
                         std::to_string(amount.Amount) + " credited at once");
    if (EconomyManager* wallet = EconomyManager::Instance()) wallet->Add(amount);
}

void TileEvent::Blink() { engine::Forget(this, Grey()); }

engine::Task<> TileEvent::Grey() {
    if (!sprite) co_return;
    sprite->material().EnableKeyword(kGreyscale);
    co_await engine::Delay(100);
    // The sprite may be destroyed during the delay, so it is tested again.
    if (sprite) sprite->material().DisableKeyword(kGreyscale);
}

}  // namespace Quarn::Kolvane
