// The fog-of-war side of the level: creating the cells, setting them from the human's territory
// and fading them around a taken tile.
#include <limits>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Flow/Main.h"

namespace Quarn::Kolvane {

namespace {
constexpr int kFogRadius = 8;
constexpr int kFogScan = 20;  // the square of (q, r) scanned for cells within the radius

bool UseSemiFog() {
    const GameVars* game = CurrentGameVars();
    return game && game->useSemiFogOfWar;
}
}  // namespace

void Level::CreateFogs() {
    const GameVars* game = CurrentGameVars();
    if (!game->fogOfWarPrefab) {
        engine::Log::Error("Level \"" + gameObject().name() + "\": fog of war is on but GameVars.fogOfWarPrefab is not set");
        return;
    }
    const glm::quat tilt = engine::Euler(-25.f, 0.f, 0.f);
    for (int q = -kFogScan; q <= kFogScan; ++q) {
        for (int r = -kFogScan; r <= kFogScan; ++r) {
            const HexCoord h(q, r, -q - r);
            if (HexCoord::Distance(HexCoord::Zero, h) > kFogRadius) continue;
            FogOfWar* cell = engine::Instantiate(game->fogOfWarPrefab, origoOffset + HexCoordToLocalPosition(h), tilt,
                                                 &gameObject());
            cell->gameObject().SetName("FogOfWar_" + h.ToString());
            fogs.TryAdd(h, cell);
        }
    }
}

void Level::InitFogOfWar() {
    const std::vector<Tile*> human = GetPlayerTiles(PlayerConfig::PlayerId::Human);
    const bool semi = UseSemiFog();
    for (const auto& [coord, cell] : fogs) {
        // Without a human tile every cell is beyond reach and stays full.
        int d = std::numeric_limits<int>::max();
        for (const Tile* tile : human) d = std::min(d, HexCoord::Distance(coord, tile->Coord()));
        if (d < 2) cell->SetState(FogOfWar::State::Invisible);
        else if (d == 2) cell->SetState(semi ? FogOfWar::State::Semi : FogOfWar::State::Invisible);
        else cell->SetState(FogOfWar::State::Full);
    }
}

engine::Task<> Level::RevealTiles(const Tile* tile) {
    const bool semi = UseSemiFog();
    for (const auto& [coord, cell] : fogs) {
        if (!cell->IsActive()) continue;
        const int d = HexCoord::Distance(coord, tile->Coord());
        if (d <= 1) cell->FadeTo(FogOfWar::State::Invisible);
        else if (d == 2) cell->FadeTo(semi ? FogOfWar::State::Semi : FogOfWar::State::Invisible);
    }
    co_await engine::Delay(300);
}

}  // namespace Quarn::Kolvane
