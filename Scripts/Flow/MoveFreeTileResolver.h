// The move onto a tile without owner: the mover takes it, its feature acts, and the neutral units
// standing on it are replaced, 100 ms apart, by units of the mover.
#pragma once
#include "Engine/Assets/Prefab.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Flow/MoveResolver.h"

namespace Quarn::Kolvane {

class Unit;

class MoveFreeTileResolver final : public MoveResolver {
public:
    engine::Task<> Resolve(Level* level, Tile* tile, PlayerAgent* player) override;
    void Update(float /*deltaTime*/) override {}

private:
    static engine::Task<> ConvertFreeUnits(Level& level, Tile& tile, PlayerConfig::PlayerId owner);
    // A sleeping cyclops becomes a cyclops; any other unit a swordsman or an archer with equal
    // chance, upgraded as the owner's recorded tech-ups say.
    static engine::Prefab<Unit> ReplacementFor(const Unit& neutral, PlayerConfig::PlayerId owner);
};

}  // namespace Quarn::Kolvane
