// A computer player made for recordings: on its n-th pick it takes the tile under the level's n-th
// move marker when that tile borders its territory, and otherwise a random neighbour of a random one
// of its tiles (free or another player's). Before answering it shows a claim arrow on the target,
// unless the target lies under an active fog cell.
#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Flow/PlayerAgent.h"
#include "Scripts/Flow/VideoBotMove.h"

namespace Quarn::Kolvane {

class Tile;

class PlayerAgentBotVideo final : public PlayerAgent {
public:
    // On game time; no wait in it observes the turn's cancellation.
    engine::Task<HexCoord> PickTile(Level* level) override;

protected:
    // Takes the level's active markers in turn order and hides them, so that only the first computer
    // player to start follows markers.
    void Started() override;

private:
    struct Move {
        engine::Ref<Tile> from;
        engine::Ref<Tile> to;
    };
    Move MarkerMove(const Level& level, const VideoBotMove* marker) const;
    Move FrontierMove(const Level& level) const;
    static bool IsUnderActiveFog(const Level& level, const Tile& tile);
    // Waits 0.3 to 0.5 s, then shows the arrow on the target for 400 ms.
    static engine::Task<> ShowClaim(Move move);

    int moveIndex = 0;
    std::vector<engine::Ref<VideoBotMove>> plannedMoves;
};

}  // namespace Quarn::Kolvane
