/*
 * Drives the castle's colour from two sources, the fog cell over its tile and Bot1's turns, and
 * pays the human at turn starts. OnStart records the start colour and connects the listeners, the
 * handlers then recolour the sprite as events arrive, and Destroyed disconnects them. The turn
 * handlers write over the fog's grey, so the last event decides the colour.
 */
#include "Scripts/TileEvents/TileEventCastle.h"

#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Config/EconomyManager.h"

namespace Quarn::Kolvane {

using Quarn::Base::Runtime::CurrencyAmount;
using Quarn::Events::CentralBus;
using Quarn::Events::TurnEnd;
using Quarn::Events::TurnStart;

namespace {
constexpr const char* kEnemyTurn = "EnemyTurn";
}

void TileEventCastle::OnStart() {
    animator = GetComponent<engine::Animator>();
    if (const EconomyManager* wallet = EconomyManager::Instance()) {
        goldReceiver = Counter::Find(wallet->Gold());
        scienceReceiver = Counter::Find(wallet->Science());
    }
    if (Sprite()) startColor = Sprite()->color();
    // The start colour and its luminance must be taken before the fog handler first runs, since
    // that handler compares with startAlpha and may already recolour the sprite.
    startAlpha = engine::Luminance(startColor);
    if (!Tile()) return;
    if (const Level* level = Tile()->GetComponentInParent<Level>()) {
        if (FogOfWar* const* cell = level->Fogs().Find(Tile()->Coord())) {
            fog = *cell;
            (*cell)->AlphaChanged.AddListener(engine::Bind(this, &TileEventCastle::HandleFogAplhaChanged));
            // The listener hears later changes only, so the present alpha is applied by hand.
            HandleFogAplhaChanged((*cell)->Alpha());
        }
    }
    // The start owner is tested once, here: a castle captured later keeps or lacks the enemy look
    // as it began.
    if (Tile()->StartOwner() == PlayerConfig::PlayerId::Bot1) {
        CentralBus::Subscribe<TurnStart>(engine::Bind(this, &TileEventCastle::HandleTurnStart));
        CentralBus::Subscribe<TurnEnd>(engine::Bind(this, &TileEventCastle::HandleTurnEnd));
    }
}

void TileEventCastle::Destroyed() {
    if (FogOfWar* cell = fog.Get())
        cell->AlphaChanged.RemoveListener(engine::Bind(this, &TileEventCastle::HandleFogAplhaChanged));
    // Both turn listeners are removed without asking whether OnStart added them, so this also runs
    // for castles that never subscribed.
    CentralBus::Unsubscribe<TurnStart>(engine::Bind(this, &TileEventCastle::HandleTurnStart));
    CentralBus::Unsubscribe<TurnEnd>(engine::Bind(this, &TileEventCastle::HandleTurnEnd));
}

engine::Task<> TileEventCastle::OnAcquired(PlayerConfig*, Level*) { co_await engine::Delay(100); }

void TileEventCastle::OnTurnStarted(PlayerConfig* playerConfig) {
    if (!IsHuman(playerConfig)) return;
    const EconomyManager* wallet = EconomyManager::Instance();
    if (!wallet) return;
    Blink();
    Pay(goldReceiver, CurrencyAmount(wallet->Gold(), goldOnTurnStart), 0.3f);
    Pay(scienceReceiver, CurrencyAmount(wallet->Science(), scienceOnTurnStart), 0.3f);
}

void TileEventCastle::SetSpriteColor(engine::Color color) {
    if (engine::SpriteRenderer* sprite = Sprite()) sprite->SetColor(color);
}

void TileEventCastle::HandleFogAplhaChanged(float fogAlpha) {
    // With a start luminance of 0.4, a fog alpha of 0.25 gives the grey 0.75 and an alpha of 0
    // gives white; at exactly 0.4 the colour stays.
    if (fogAlpha < startAlpha) SetSpriteColor({1.f - fogAlpha, 1.f - fogAlpha, 1.f - fogAlpha, 1.f});
}

void TileEventCastle::HandleTurnStart(TurnStart& record) {
    if (!IsBot1(record.Player)) return;
    if (animator) animator->SetBool(kEnemyTurn, true);
    SetSpriteColor(engine::Color::White());
}

void TileEventCastle::HandleTurnEnd(TurnEnd& record) {
    if (!IsBot1(record.Player)) return;
    if (animator) animator->SetBool(kEnemyTurn, false);
    // The start colour returns only while the fog cell is still active; over a cleared tile the
    // castle stays white.
    if (fog && fog->IsActive()) SetSpriteColor(startColor);
}

bool TileEventCastle::IsBot1(const PlayerConfig* player) {
    return player && player->Id() == PlayerConfig::PlayerId::Bot1;
}

void TileEventCastle::Fields(engine::FieldList<TileEventCastle>& f) { f.Base<TileEvent>(); }

}  // namespace Quarn::Kolvane
