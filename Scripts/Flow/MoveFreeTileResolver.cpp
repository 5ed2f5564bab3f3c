/*
 * Awaits each step before the next: TakeTile has finished when the tile's feature acts, and the
 * feature has finished before units are swapped. ReplacementFor picks each template and
 * ConvertFreeUnits puts the new unit where the old one stood.
 */
#include "Scripts/Flow/MoveFreeTileResolver.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Random.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Config/UpgradedUnit.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Flow/PlayerAgent.h"

namespace Quarn::Kolvane {

engine::Task<> MoveFreeTileResolver::Resolve(Level* level, Tile* tile, PlayerAgent* player) {
    co_await level->TakeTile(tile, player);
    co_await engine::Delay(100);
    if (TileEvent* feature = tile->TileObject()) co_await feature->OnAcquired(player->Config(), level);
    co_await ConvertFreeUnits(*level, *tile, player->Config()->Id());
}

engine::Task<> MoveFreeTileResolver::ConvertFreeUnits(Level& level, Tile& tile, PlayerConfig::PlayerId owner) {
    for (const engine::Ref<Unit>& handle : tile.TakeAllFreeUnits()) {
        const Unit* neutral = handle.Get();
        // A unit can disappear during the waits for earlier ones; it then gets no replacement.
        if (!neutral) continue;
        Unit* unit = engine::Instantiate(ReplacementFor(*neutral, owner), neutral->transform().position(),
                                         glm::quat(1.f, 0.f, 0.f, 0.f), &level.gameObject());
        unit->ConvertTo(owner);
        engine::Destroy(&neutral->gameObject());
        co_await engine::Delay(100);
    }
}

engine::Prefab<Unit> MoveFreeTileResolver::ReplacementFor(const Unit& neutral, PlayerConfig::PlayerId owner) {
    const GameVars* game = CurrentGameVars();
    if (!game) throw engine::MissingReferenceError("No game variables to take the replacement units from");
    if (neutral.Id() == "cyclops_sleep") return game->cyclopsPrefab;
    // A draw of 0.3 gives the swordsman, 0.5 already the archer.
    const engine::Prefab<Unit>& base = engine::Random::Value() < 0.5f ? game->swordsmanPrefab : game->archerPrefab;
    // An empty template is returned as it is, without looking up an upgrade.
    return base ? UpgradedUnitTemplate(owner, base) : base;
}

}  // namespace Quarn::Kolvane
