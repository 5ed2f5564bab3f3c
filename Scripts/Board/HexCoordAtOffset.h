// The hex coordinate of a board position, measured from the origin tile: columns (q) run along +x,
// rows along +z, odd columns sit half a row lower. The level derives every tile's coordinate with it.
#pragma once
#include <glm/vec3.hpp>

#include "Scripts/Board/HexCoord.h"

// Rounds to the nearest column and row, halves to the even neighbour. Throws std::out_of_range for an
// offset that is not finite or lies beyond the 32-bit coordinate range.
HexCoord HexCoordAtOffset(glm::vec3 offset, float horizontalSpace, float verticalSpace);
