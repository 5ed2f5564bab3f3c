// The board of the running level, on the root object of every level template: its tiles keyed by
// hex coordinate (derived from their positions when the level is created), neighbours, ownership,
// border walls, the taking of a tile, the navigation surface, the fog-of-war cells, and the human's
// units, which it upgrades when a tech-up is chosen.
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Board/FogOfWar.h"
#include "Scripts/Board/HexCoord.h"
#include "Scripts/Board/InsertionOrderedMap.h"
#include "Scripts/Flow/PlayerAgent.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

class Level final : public engine::Component {
public:
    using TileMap = InsertionOrderedMap<HexCoord, Tile*>;
    using FogMap = InsertionOrderedMap<HexCoord, FogOfWar*>;

    // A new list of every tile, in the order the tiles were added.
    std::vector<Tile*> Tiles() const;
    bool TryGetTile(const HexCoord& coordinate, Tile*& tile) const;
    bool DoesTileExist(const HexCoord& coordinate) const { return tiles.Contains(coordinate); }
    // The existing tiles around the coordinate, in direction order N, NE, SE, S, SW, NW; missing
    // ones are skipped, so a position in the list is not a direction index.
    std::vector<Tile*> GetNeighbours(const HexCoord& coordinate) const;
    std::vector<Tile*> GetNeighbours(const Tile& tile) const { return GetNeighbours(tile.Coord()); }
    std::vector<Tile*> GetPlayerTiles(PlayerConfig::PlayerId player) const;

    // Recomputes the border walls of the tile and its neighbours, or of every tile without one: an
    // owned tile shows a wall towards the map's edge and towards any tile of another owner.
    void UpdateWalls(const Tile* tile = nullptr);
    // Gives the tile to the player, redraws the walls, rebuilds the navigation surface and plays the
    // tile's wall animation; ends with the animation. Not cancellable.
    engine::Task<> TakeTile(Tile* tile, const PlayerAgent* player);
    void RebuildNavmesh();
    void AddHumanUnit(Unit* unit);

    const FogMap& Fogs() const { return fogs; }
    // Sets every cell from its distance to the nearest human tile, without fading.
    void InitFogOfWar();
    // Fades the active cells within distance 2 of the tile, then waits 300 ms of game time.
    engine::Task<> RevealTiles(const Tile* tile);

    static void Fields(engine::FieldList<Level>&);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void CollectTiles();
    void CreateFogs();
    glm::vec3 HexCoordToLocalPosition(const HexCoord& coordinate) const;
    void TechUpHandler(Quarn::Events::TechUp& record);
    engine::Routine TechUp(Quarn::Events::TechUp record);

    TileMap tiles;
    FogMap fogs;
    engine::Ref<engine::NavigationSurface> navMeshSurface;
    glm::vec3 origoOffset{0.f};
    std::vector<engine::Ref<Unit>> humanUnits;
};

}  // namespace Quarn::Kolvane
