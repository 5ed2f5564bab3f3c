/*
 * Run carries one move from the hints to the hand-on, while Update feeds frame time to the same
 * move from the director's tick. They share currentResolver, which is empty until a pick becomes a
 * move and stays set after the move until the next entry.
 */
#include "Scripts/Flow/IngameStateTurn.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Flow/GameDirector.h"
#include "Scripts/Flow/MoveFightResolver.h"
#include "Scripts/Flow/MoveFreeTileResolver.h"
#include "Scripts/Flow/PlayerAgent.h"

namespace Quarn::Kolvane {

void IngameStateTurn::OnEnter(PlayerAgent* agent) {
    // Must precede the base call, which starts Run: a resolver left from the last turn would
    // otherwise pass the check there when the picked tile is not found.
    currentResolver.reset();
    IngameState::OnEnter(agent);
}

void IngameStateTurn::Update() {
    if (currentResolver) currentResolver->Update(engine::Time::deltaTime());
}

engine::Task<> IngameStateTurn::Run() {
    if (player->Type() == PlayerAgent::PlayerType::Human) ShowMoveHints();
    const HexCoord picked = co_await WithCancellation(player->PickTile(level));
    HideMoveHints();
    Tile* tile = nullptr;
    if (level->TryGetTile(picked, tile)) currentResolver = ResolverFor(*tile);
    if (!currentResolver) {
        director->AdvanceToNextState();
        co_return;
    }
    // The reveal runs beside the move as a flow of the level and is not waited for.
    if (player->Config()->Id() == PlayerConfig::PlayerId::Human) engine::Forget(level, level->RevealTiles(tile));
    try {
        co_await currentResolver->Resolve(level, tile, player);
    } catch (const std::exception& error) {
        // A broken move is logged and the turn is handed on, so that the game never stops here.
        engine::Log::Exception(error);
    }
    director->AdvanceToNextState();
}

void IngameStateTurn::ShowMoveHints() const {
    const PlayerConfig::PlayerId mover = player->Config()->Id();
    for (const Tile* own : level->GetPlayerTiles(mover))
        for (Tile* neighbour : level->GetNeighbours(*own))
            if (neighbour->OwnedBy() != mover) neighbour->SetPointOfInterest(true);
}

void IngameStateTurn::HideMoveHints() const {
    for (Tile* tile : level->Tiles()) tile->SetPointOfInterest(false);
}

std::unique_ptr<MoveResolver> IngameStateTurn::ResolverFor(const Tile& tile) const {
    // Tested first because None also differs from the mover's id, so a free tile would otherwise
    // become a fight.
    if (tile.OwnedBy() == PlayerConfig::PlayerId::None) return std::make_unique<MoveFreeTileResolver>();
    if (tile.OwnedBy() != player->Config()->Id()) return std::make_unique<MoveFightResolver>();
    return nullptr;
}

}  // namespace Quarn::Kolvane
