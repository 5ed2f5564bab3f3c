// The move of a turn: shows the human its move hints, waits for the agent's pick and carries the
// move out with a resolver; a pick without a move, or of the mover's own tile, ends the turn at once.
#pragma once
#include <memory>

#include "Scripts/Flow/IngameState.h"
#include "Scripts/Flow/MoveResolver.h"

namespace Quarn::Kolvane {

class Tile;

class IngameStateTurn final : public IngameState {
public:
    using IngameState::IngameState;
    void OnEnter(PlayerAgent* agent) override;
    // Passes the frame's game time to the running resolver.
    void Update() override;

private:
    engine::Task<> Run() override;
    void ShowMoveHints() const;
    void HideMoveHints() const;
    // The resolver of a move onto the tile: a free tile's or a fight's; none for the mover's own tile.
    std::unique_ptr<MoveResolver> ResolverFor(const Tile& tile) const;

    std::unique_ptr<MoveResolver> currentResolver;
};

}  // namespace Quarn::Kolvane
