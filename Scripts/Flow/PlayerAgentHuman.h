// The human player: picks the tile that the player taps, among the tiles it does not own that border
// its territory (any tile it does not own inside the development editor). Taps come from the
// InputHandler on the agent's child object; a human with no such tile has no move.
#pragma once
#include "Engine/Core/Ref.h"
#include "Scripts/Flow/InputHandler.h"
#include "Scripts/Flow/PlayerAgent.h"

namespace Quarn::Kolvane {

class Tile;

class PlayerAgentHuman final : public PlayerAgent {
public:
    // Waits for the first tap on a tile the human may take; NoMove() at once when there is none.
    engine::Task<HexCoord> PickTile(Level* level) override;

protected:
    void Created() override;

private:
    bool MayTake(const Level& level, const Tile& tile) const;

    engine::Ref<InputHandler> inputHandler;
};

}  // namespace Quarn::Kolvane
