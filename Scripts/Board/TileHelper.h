// Finds the tile under a point of the world: the tile whose collider on the layer "Tile" lies
// between 1 unit above and 1 unit below the point.
#pragma once
#include <glm/vec3.hpp>

#include "Scripts/Board/Tile.h"

namespace Quarn::Kolvane {

class TileHelper {
public:
    static bool TryGetTile(glm::vec3 position, Tile*& tile);
};

}  // namespace Quarn::Kolvane
