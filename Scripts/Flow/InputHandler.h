// The human's taps on the board: a tap detector and a tap selector on its own object, looking only
// at the tile layer; every selection of an object that carries a tile is reported as that tile.
// Taps that start over the user interface and taps on nothing report nothing.
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace engine {
class SceneObject;
}

namespace Quarn::Kolvane {
class Tile;
}

class InputHandler final : public engine::Component {
public:
    engine::Event<Quarn::Kolvane::Tile*>& TileSelected() { return tileSelected; }

protected:
    void Created() override;

private:
    void OnSelected(engine::SceneObject* selected);

    engine::Event<Quarn::Kolvane::Tile*> tileSelected;
};
