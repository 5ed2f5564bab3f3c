/*
 * Sorts the fog cells into rings by hex distance and then fades one ring after another. All cells
 * are collected before the first wait, so the level is not read again while the fog clears.
 */
#include "Scripts/TileEvents/TileEventLookout.h"

#include <map>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"

namespace Quarn::Kolvane {

engine::Task<> TileEventLookout::OnAcquired(PlayerConfig* playerConfig, Level* level) {
    if (!IsHuman(playerConfig) || !level || !Tile()) co_return;
    // By distance from the lookout; within a ring the cells keep the fog map's order.
    std::map<std::int32_t, std::vector<engine::Ref<FogOfWar>>> rings;
    for (const auto& [coord, cell] : level->Fogs()) rings[HexCoord::Distance(Tile()->Coord(), coord)].emplace_back(cell);
    // The map runs from the smallest distance up, and a distance without cells has no entry and
    // costs no time: rings 0 to 4 take 500 ms. Cells are held as Refs because one may be destroyed
    // between rings.
    for (const auto& [distance, cells] : rings) {
        for (const engine::Ref<FogOfWar>& cell : cells)
            if (cell) cell->FadeTo(FogOfWar::State::Invisible);
        co_await engine::Delay(100);
    }
}

void TileEventLookout::Fields(engine::FieldList<TileEventLookout>& f) { f.Base<TileEvent>(); }

}  // namespace Quarn::Kolvane
