/*
 * Logs each capture and turn start, then pays gold if the player is the human and a wallet exists.
 * The counter found in OnStart serves both payments; should it be missing, Pay itself falls back
 * to the wallet.
 */
#include "Scripts/TileEvents/TileEventMine.h"

#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Config/PlayerConfig.h"

namespace Quarn::Kolvane {

using Quarn::Base::Runtime::CurrencyAmount;

namespace {

std::string NameOf(const PlayerConfig* player) {
    // A null player is treated as None, so the log lines can be written before any test of the
    // player.
    switch (player ? player->Id() : PlayerConfig::PlayerId::None) {
        case PlayerConfig::PlayerId::Human: return "Human";
        case PlayerConfig::PlayerId::Bot1: return "Bot1";
        case PlayerConfig::PlayerId::Bot2: return "Bot2";
        case PlayerConfig::PlayerId::None: break;
    }
    return "None";
}

}  // namespace

void TileEventMine::OnStart() {
    if (const EconomyManager* wallet = EconomyManager::Instance()) resourceReceiver = Counter::Find(wallet->Gold());
}

engine::Task<> TileEventMine::OnAcquired(PlayerConfig* playerConfig, Level*) {
    engine::Log::Info("MINE acquired by: " + NameOf(playerConfig));
    // The wallet is needed here only to name the gold currency; the credit itself is left to Pay.
    if (const EconomyManager* wallet = EconomyManager::Instance(); wallet && IsHuman(playerConfig))
        Pay(resourceReceiver, CurrencyAmount(wallet->Gold(), goldOnAcquire), 0.2f);
    co_return;
}

void TileEventMine::OnTurnStarted(PlayerConfig* playerConfig) {
    engine::Log::Info("MINE turn started for: " + NameOf(playerConfig));
    const EconomyManager* wallet = EconomyManager::Instance();
    if (!wallet || !IsHuman(playerConfig)) return;
    // The blink does not depend on the amount: a mine set to 0 gold per turn still blinks but pays
    // nothing.
    Blink();
    Pay(resourceReceiver, CurrencyAmount(wallet->Gold(), goldOnTurnStart), 0.3f);
}

void TileEventMine::Fields(engine::FieldList<TileEventMine>& f) {
    f.Base<TileEvent>();
    // These names link the designer's amounts to the fields; an amount left unset stays 0, which
    // Pay ignores.
    f("goldOnAcquire", &TileEventMine::goldOnAcquire)("goldOnTurnStart", &TileEventMine::goldOnTurnStart);
}

}  // namespace Quarn::Kolvane
