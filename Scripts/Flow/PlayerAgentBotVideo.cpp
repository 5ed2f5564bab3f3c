/*
 * Answers each pick from two sources in order: the planned marker, then a random frontier tile
 * when the marker gives no usable move. Both return a Move that pairs an owned tile with a target,
 * and an empty target means no move. The index advances on each completed pick, whichever source
 * answered, so markers stay tied to turns.
 */
#include "Scripts/Flow/PlayerAgentBotVideo.h"

#include <algorithm>
#include <cmath>

#include "Base/Runtime/Extensions/ListExtensions.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/TileHelper.h"

namespace Quarn::Kolvane {

namespace ListExtensions = Quarn::Base::Runtime::Extensions::ListExtensions;

void PlayerAgentBotVideo::Started() {
    SetType(PlayerType::AI);
    const Level* level = GetComponentInParent<Level>();
    if (!level) return;
    std::vector<VideoBotMove*> markers = level->GetComponentsInChildren<VideoBotMove>();
    // Stable, so markers with the same turn keep the order in which the level listed them.
    std::ranges::stable_sort(markers, {}, &VideoBotMove::Turn);
    for (VideoBotMove* marker : markers) {
        marker->gameObject().SetActive(false);
        plannedMoves.emplace_back(marker);
    }
}

engine::Task<HexCoord> PlayerAgentBotVideo::PickTile(Level* level) {
    Move move;
    if (moveIndex < static_cast<int>(plannedMoves.size()))
        move = MarkerMove(*level, plannedMoves[static_cast<std::size_t>(moveIndex)].Get());
    // Covers an index past the last marker, a marker that is gone, and a target already owned or
    // not bordered.
    if (!move.to) move = FrontierMove(*level);
    if (move.to && !IsUnderActiveFog(*level, *move.to)) co_await ShowClaim(move);
    ++moveIndex;
    const Tile* target = move.to.Get();
    co_return target ? target->Coord() : NoMove();
}

PlayerAgentBotVideo::Move PlayerAgentBotVideo::MarkerMove(const Level& level, const VideoBotMove* marker) const {
    if (!marker) return {};
    const PlayerConfig::PlayerId self = Config()->Id();
    Tile* target = nullptr;
    if (!TileHelper::TryGetTile(marker->transform().position() + glm::vec3(0.f, 0.2f, 0.f), target)) return {};
    if (target->OwnedBy() == self) return {};
    std::vector<Tile*> own = level.GetNeighbours(*target);
    std::erase_if(own, [self](const Tile* t) { return t->OwnedBy() != self; });
    if (own.empty()) return {};
    return {ListExtensions::GetRandom(own), target};
}

PlayerAgentBotVideo::Move PlayerAgentBotVideo::FrontierMove(const Level& level) const {
    const PlayerConfig::PlayerId self = Config()->Id();
    std::vector<Tile*> tiles = level.GetPlayerTiles(self);
    // Stopping at the first shuffled tile with a foreign neighbour makes the choice random without
    // collecting the whole frontier.
    ListExtensions::Shuffle(tiles);
    for (Tile* tile : tiles) {
        std::vector<Tile*> others = level.GetNeighbours(*tile);
        std::erase_if(others, [self](const Tile* t) { return t->OwnedBy() == self; });
        if (!others.empty()) return {tile, ListExtensions::GetRandom(others)};
    }
    return {};
}

bool PlayerAgentBotVideo::IsUnderActiveFog(const Level& level, const Tile& tile) {
    // Both the found entry and the fog pointer in it may be null; either way the tile counts as
    // clear.
    FogOfWar* const* cell = level.Fogs().Find(tile.Coord());
    return cell && *cell && (*cell)->IsActive();
}

engine::Task<> PlayerAgentBotVideo::ShowClaim(Move move) {
    // The range is in seconds: a draw of 0.35 waits 350 ms.
    co_await engine::Delay(static_cast<int>(std::lround(engine::Random::Range(0.3f, 0.5f) * 1000.f)));
    if (!move.to || !move.from) co_return;
    move.to->ShowEnemyClaim(*move.from);
    co_await engine::Delay(400);
    if (move.to) move.to->HideEnemyClaim();
}

}  // namespace Quarn::Kolvane
