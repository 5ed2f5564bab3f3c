/*
 * Builds the coordinate map from the child tiles when the level is created and serves later
 * lookups from it. Ownership stays on the tiles themselves, and walls are derived from it on
 * demand, so taking a tile runs in a fixed order: owner, walls, navigation, animation. Tech-ups
 * arrive separately through CentralBus and run as a timed routine over humanUnits, which finishes
 * by raising TechUpComplete.
 */
#include "Scripts/Board/Level.h"

#include <array>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Board/HexCoordAtOffset.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Config/SaveManager.h"

namespace Quarn::Kolvane {

using Quarn::Events::CentralBus;

void Level::Fields(engine::FieldList<Level>&) {}

void Level::Created() {
    CentralBus::Subscribe<Quarn::Events::TechUp>(engine::Bind(this, &Level::TechUpHandler));
    CollectTiles();
    const GameVars* game = CurrentGameVars();
    // CreateFogs dereferences the game variables without a check of its own, so this test is its
    // precondition. It also needs the origoOffset that CollectTiles has just set.
    if (game && game->useFogOfWar) CreateFogs();
    navMeshSurface = GetComponent<engine::NavigationSurface>();
    if (navMeshSurface) navMeshSurface->BuildNavMesh();
    else engine::Log::Error("Level \"" + gameObject().name() + "\" has no navigation surface on its object");
    if (SaveManager* saves = SaveManager::Instance(); saves && saves->Main()) saves->Main()->ClearLevelSave();
}

void Level::Destroyed() { CentralBus::Unsubscribe<Quarn::Events::TechUp>(engine::Bind(this, &Level::TechUpHandler)); }

void Level::CollectTiles() {
    const std::vector<Tile*> found = GetComponentsInChildren<Tile>();
    // Without tiles the map stays empty and origoOffset stays zero; front() below needs at least
    // one element.
    if (found.empty()) return;
    // The origin tile is the one nearest the level's own origin; the first one found wins a tie.
    const Tile* origin = found.front();
    for (const Tile* tile : found) {
        const glm::vec3 p = tile->transform().localPosition();
        const glm::vec3 o = origin->transform().localPosition();
        if (glm::dot(p, p) < glm::dot(o, o)) origin = tile;
    }
    origoOffset = origin->transform().localPosition();
    for (Tile* tile : found) {
        const std::string where = "Level \"" + gameObject().name() + "\": tile \"" + tile->gameObject().name() + "\"";
        HexCoord coord;
        try {
            coord = HexCoordAtOffset(tile->transform().localPosition() - origoOffset, Tile::HorizontalSpace,
                                     Tile::VerticalSpace);
        } catch (const std::out_of_range& e) {
            engine::Log::Error(where + ": " + e.what() + "; the tile is left out of the board");
            continue;
        }
        // Tested before SetCoord, so a duplicate is not given the coordinate of the tile that
        // already holds the cell.
        if (tiles.Contains(coord)) {
            engine::Log::Error(where + " has the coordinate " + coord.ToString() +
                               " of an earlier tile; the tile is left out of the board");
            continue;
        }
        tile->SetCoord(coord);
        tiles.TryAdd(coord, tile);
    }
}

// Inverse of HexCoordAtOffset, still relative to the origin tile: origoOffset has to be added by
// the caller. R is not needed because Q and S fix it. NorthEast (1, -1, 0) lands at
// (HorizontalSpace, 0, 0.5 * VerticalSpace).
glm::vec3 Level::HexCoordToLocalPosition(const HexCoord& c) const {
    const auto q = static_cast<float>(c.Q());
    const auto s = static_cast<float>(c.S());
    return {Tile::HorizontalSpace * q, 0.f, Tile::VerticalSpace * (0.5f * q + s)};
}

std::vector<Tile*> Level::Tiles() const {
    std::vector<Tile*> all;
    all.reserve(tiles.size());
    for (const auto& [coord, tile] : tiles) all.push_back(tile);
    return all;
}

bool Level::TryGetTile(const HexCoord& coordinate, Tile*& tile) const {
    Tile* const* found = tiles.Find(coordinate);
    tile = found ? *found : nullptr;
    return found != nullptr;
}

std::vector<Tile*> Level::GetNeighbours(const HexCoord& coordinate) const {
    std::vector<Tile*> neighbours;
    for (const HexCoord& direction : HexCoord::DirectionsClockwise())
        if (Tile* const* found = tiles.Find(coordinate + direction)) neighbours.push_back(*found);
    return neighbours;
}

std::vector<Tile*> Level::GetPlayerTiles(PlayerConfig::PlayerId player) const {
    std::vector<Tile*> owned;
    for (const auto& [coord, tile] : tiles)
        if (tile->OwnedBy() == player) owned.push_back(tile);
    return owned;
}

// A change of owner can alter only the tile's own walls and those of its six neighbours, so seven
// coordinates are enough; those without a tile are skipped.
void Level::UpdateWalls(const Tile* tile) {
    std::vector<HexCoord> visit;
    if (tile) {
        visit = HexCoord::Offset(HexCoord::DirectionsAndSelf(), tile->Coord());
    } else {
        for (const auto& [coord, t] : tiles) visit.push_back(coord);
    }
    for (const HexCoord& c : visit) {
        Tile* t = nullptr;
        if (!TryGetTile(c, t)) continue;
        // Starts all false, so a tile without an owner gets its earlier walls cleared.
        std::array<bool, 6> walls{};
        if (t->OwnedBy() != PlayerConfig::PlayerId::None) {
            for (std::size_t i = 0; i < walls.size(); ++i) {
                Tile* n = nullptr;
                // The short circuit keeps n from being read where no tile exists. Index i is the
                // direction index, so walls[0] faces north.
                walls[i] = !TryGetTile(c + HexCoord::DirectionsClockwise()[i], n) || n->OwnedBy() != t->OwnedBy();
            }
        }
        t->SetWalls(walls);
    }
}

engine::Task<> Level::TakeTile(Tile* tile, const PlayerAgent* player) {
    // Must come before UpdateWalls, which compares owners.
    tile->SetOwner(player);
    UpdateWalls(tile);
    RebuildNavmesh();
    co_await tile->PlayWallsEnter();
}

void Level::RebuildNavmesh() {
    if (navMeshSurface) navMeshSurface->BuildNavMesh();
}

void Level::AddHumanUnit(Unit* unit) {
    for (const engine::Ref<Unit>& listed : humanUnits)
        if (listed == unit) return;
    humanUnits.emplace_back(unit);
}

void Level::TechUpHandler(Quarn::Events::TechUp& record) {
    // AddHumanUnit only appends, so handles that have gone empty are pruned here.
    std::erase_if(humanUnits, [](const engine::Ref<Unit>& unit) { return !unit; });
    engine::StartRoutine(this, TechUp(record));
}

// Takes the record by value because the coroutine runs on after the handler, and its reference,
// are done.
engine::Routine Level::TechUp(Quarn::Events::TechUp record) {
    co_yield engine::WaitSeconds{0.3f};
    if (!record.NewUnitFab) {
        // Nothing to replace with; the tech-up still completes, so that whoever waits for it goes on.
        engine::Log::Error("TechUp of \"" + record.PreviousUnitId + "\" has no new unit template; no unit is replaced");
        CentralBus::Raise(Quarn::Events::TechUpComplete{});
        co_return;
    }
    // A snapshot of handles: replacements registering meanwhile, a second tech-up and units destroyed
    // during the waits can neither extend the walk nor be touched once freed. A unit that another
    // tech-up has just replaced lives on until the frame ends; it is not replaced twice.
    const std::vector<engine::Ref<Unit>> listed = humanUnits;
    for (const engine::Ref<Unit>& handle : listed) {
        Unit* unit = handle.Get();
        if (!unit || unit->gameObject().IsPendingDestroy()) continue;
        // Skipped units cost no wait: three matches among ten units take about 0.3 + 3 * 0.1 = 0.6
        // s.
        if (unit->OwnedBy() != record.PlayerId || unit->Id() != record.PreviousUnitId) continue;
        unit->TechUp(record.NewUnitFab);
        co_yield engine::WaitSeconds{0.1f};
    }
    // Raised even when no unit matched.
    CentralBus::Raise(Quarn::Events::TechUpComplete{});
}

}  // namespace Quarn::Kolvane
