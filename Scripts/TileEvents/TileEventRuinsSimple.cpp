/*
 * Runs the capture of the ruins as a coroutine steered by two bus events. For a human it
 * subscribes to TechUp, shows the overlay and waits on acquiredCompleted. The TechUp handler swaps
 * its own subscription for one to TechUpComplete, whose handler sets the flag that lets the
 * coroutine go on. The path for other players goes straight to deactivating the object.
 */
#include "Scripts/TileEvents/TileEventRuinsSimple.h"

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/UI/TechUpOverlay.h"

namespace Quarn::Kolvane {

using Quarn::Base::Runtime::UI::UIManager;
using Quarn::Events::CentralBus;
using Quarn::Events::TechUp;
using Quarn::Events::TechUpComplete;

void TileEventRuinsSimple::Fields(engine::FieldList<TileEventRuinsSimple>& f) { f.Base<TileEvent>(); }

engine::Task<> TileEventRuinsSimple::OnAcquired(PlayerConfig* playerConfig, Level*) {
    if (IsHuman(playerConfig)) {
        // A Ref lets the coroutine see after each wait whether the object was destroyed meanwhile;
        // a bare `this` could not show that.
        const engine::Ref<TileEventRuinsSimple> self(this);
        // On false the wait is skipped, because no pick would ever set acquiredCompleted.
        if (OfferTechUp()) {
            // Named before it is awaited: g++ 12 may destroy a co_await operand's temporaries twice.
            auto upgraded = engine::WaitUntil([self] { return !self || self->acquiredCompleted; });
            co_await upgraded;
        }
        if (!self) co_return;
        if (engine::SpriteRenderer* sprite = Sprite()) sprite->SetEnabled(false);
        co_await engine::Delay(VanishDelayMs);
        if (!self) co_return;
    }
    gameObject().SetActive(false);
}

bool TileEventRuinsSimple::OfferTechUp() {
    // Subscribed before the overlay is shown, so that a pick can't come before anyone listens.
    CentralBus::Subscribe<TechUp>(engine::Bind(this, &TileEventRuinsSimple::OnTechUp));
    UIManager* ui = UIManager::Instance();
    if (ui && ui->ShowOverlay<UI::TechUpOverlay>()) return true;
    CentralBus::Unsubscribe<TechUp>(engine::Bind(this, &TileEventRuinsSimple::OnTechUp));
    return false;
}

void TileEventRuinsSimple::OnTechUp(TechUp&) {
    CentralBus::Unsubscribe<TechUp>(engine::Bind(this, &TileEventRuinsSimple::OnTechUp));
    // Completion is listened for only from here on, so an upgrade that ends before the pick
    // doesn't count.
    CentralBus::Subscribe<TechUpComplete>(engine::Bind(this, &TileEventRuinsSimple::OnTechUpCompleted));
}

void TileEventRuinsSimple::OnTechUpCompleted(TechUpComplete&) {
    acquiredCompleted = true;
    CentralBus::Unsubscribe<TechUpComplete>(engine::Bind(this, &TileEventRuinsSimple::OnTechUpCompleted));
}

}  // namespace Quarn::Kolvane
