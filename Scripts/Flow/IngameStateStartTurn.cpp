/*
 * Runs the opening of a turn as one flow of waits. Computer players wait 500 and 100 only; for the
 * human each tile with a feature adds 400, so three of them make 500 + 3 * 400 + 100 = 1800.
 */
#include "Scripts/Flow/IngameStateStartTurn.h"

#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Guarded.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Flow/GameDirector.h"
#include "Scripts/Flow/PlayerAgent.h"

namespace Quarn::Kolvane {

engine::Task<> IngameStateStartTurn::Run() {
    Quarn::Events::CentralBus::Raise(Quarn::Events::TurnStart{player->Config()});
    co_await engine::Delay(500, Token());
    if (player->Type() == PlayerAgent::PlayerType::Human) {
        for (const Tile* tile : level->GetPlayerTiles(player->Config()->Id())) {
            TileEvent* feature = tile->TileObject();
            // Leaves before the wait below, so tiles without a feature cost no time.
            if (!feature) continue;
            // A broken feature is logged; the turn goes on.
            engine::Guarded([&] { feature->OnTurnStarted(player->Config()); });
            co_await engine::Delay(400);
        }
    }
    co_await engine::Delay(100, Token());
    director->AdvanceToNextState();
}

}  // namespace Quarn::Kolvane
