/*
 * Casts a ray straight down and climbs from the collider it hits to the owning Tile.
 */
#include "Scripts/Board/TileHelper.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Physics.h"

namespace Quarn::Kolvane {

bool TileHelper::TryGetTile(glm::vec3 position, Tile*& tile) {
    tile = nullptr;
    engine::RaycastHit hit;
    const engine::LayerMask tileLayer = engine::Layers::GetMask({"Tile"});
    // For a point at y = 0 the ray runs from 1 to -1.
    if (engine::Physics::Raycast(position + glm::vec3(0.f, 1.f, 0.f), glm::vec3(0.f, -1.f, 0.f), hit, 2.f, tileLayer))
        tile = hit.gameObject()->GetComponentInParent<Tile>();
    return tile != nullptr;
}

}  // namespace Quarn::Kolvane
