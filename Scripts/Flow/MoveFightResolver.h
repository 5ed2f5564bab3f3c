// The move onto another player's tile: the brawl on it. Places the arena, lets every owned unit
// charge into it under the fight camera, waits for the arena's winner, gives the tile to a winning
// attacker and ends the level with LevelDone, whoever won.
#pragma once
#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Flow/MoveResolver.h"

namespace Quarn::Kolvane {

class FightTile;

class MoveFightResolver final : public MoveResolver {
public:
    MoveFightResolver();
    ~MoveFightResolver() override;
    MoveFightResolver(const MoveFightResolver&) = delete;
    MoveFightResolver& operator=(const MoveFightResolver&) = delete;

    engine::Task<> Resolve(Level* level, Tile* tile, PlayerAgent* attacker) override;
    void Update(float /*deltaTime*/) override {}

private:
    // What the arena and the bus report. Shared with the arena's callback and the waits, so that
    // neither reaches a resolver that is gone.
    struct Reports {
        PlayerConfig::PlayerId victor = PlayerConfig::PlayerId::None;
        bool allUnitsInPosition = false;
    };

    // Only the arena's first report counts.
    void ChargeCompleteHandler(Quarn::Events::ChargeComplete& record);
    void UnsubscribeChargeComplete();
    engine::Ref<FightTile> PlaceArena(Level& level, Tile& tile, PlayerAgent& attacker);

    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::function<void(PlayerConfig::PlayerId)> onVictorFound;
};

}  // namespace Quarn::Kolvane
