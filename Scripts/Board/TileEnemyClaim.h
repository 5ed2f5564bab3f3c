// The claim arrow on a tile that a computer player is about to take: it lies on the tile and points
// from the attacking tile across this one.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Quarn::Kolvane {

class Tile;

class TileEnemyClaim final : public engine::Component {
public:
    // Turns the arrow to point from `fromTile` towards this tile.
    void SetRotation(const Tile& fromTile);

    static void Fields(engine::FieldList<TileEnemyClaim>& f);

private:
    engine::Ref<engine::SceneObject> arrow;
};

}  // namespace Quarn::Kolvane
