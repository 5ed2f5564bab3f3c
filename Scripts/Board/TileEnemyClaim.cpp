/*
 * Lays the claim arrow flat and aims it along the line between two tile positions.
 */
#include "Scripts/Board/TileEnemyClaim.h"

#include <glm/geometric.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Board/Tile.h"

namespace Quarn::Kolvane {

void TileEnemyClaim::Fields(engine::FieldList<TileEnemyClaim>& f) { f("arrow", &TileEnemyClaim::arrow); }

void TileEnemyClaim::SetRotation(const Tile& fromTile) {
    glm::vec3 d = transform().position() - fromTile.transform().position();
    const float length = glm::length(d);
    // Two tiles at the same place give a zero vector instead of a division by zero.
    d = length > 1e-5f ? d / length : glm::vec3(0.f);
    // Forward faces the ground, so the up axis carries the direction.
    if (arrow) arrow->transform().SetRotation(engine::LookRotation(glm::vec3(0.f, -1.f, 0.f), d));
}

}  // namespace Quarn::Kolvane
