/*
 * Raises TurnEnd between two cancellable waits, so the next agent's TurnStart comes no sooner than
 * the second wait after it.
 */
#include "Scripts/Flow/IngameStateEndTurn.h"

#include "Base/Runtime/CentralBus.h"
#include "Scripts/Flow/GameDirector.h"
#include "Scripts/Flow/PlayerAgent.h"

namespace Quarn::Kolvane {

engine::Task<> IngameStateEndTurn::Run() {
    co_await engine::Delay(200, Token());
    Quarn::Events::CentralBus::Raise(Quarn::Events::TurnEnd{player->Config()});
    co_await engine::Delay(400, Token());
    director->StartNextTurn();
}

}  // namespace Quarn::Kolvane
