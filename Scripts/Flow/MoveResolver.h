// Carries out one move that an agent has picked; a new resolver serves each move. Resolve ends when
// the move is fully done, animations included; no wait inside it is cancelled by the turn.
#pragma once
#include "Engine/Tasks/Task.h"

namespace Quarn::Kolvane {

class Level;
class PlayerAgent;
class Tile;

class MoveResolver {
public:
    virtual ~MoveResolver() = default;
    virtual engine::Task<> Resolve(Level* level, Tile* tile, PlayerAgent* player) = 0;
    // Each frame's game time in seconds while the move runs.
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Quarn::Kolvane
