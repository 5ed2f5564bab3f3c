// The arena of a level's one fight, placed on the fought tile: its walls toward the tiles of neither
// side, a grid of unit slots shared by both sides, one unit list per side, the count of units that
// reached their slots, and the report of the side that won.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Config/PlayerConfig.h"

namespace Quarn::Kolvane {

class Level;
class PlayerAgent;
class Tile;
class Unit;

class FightTile final : public engine::Component {
public:
    // One side's units. Shared so that units and shots can keep reading it after the arena is gone;
    // a removal shows in it at once.
    using UnitList = std::vector<engine::Ref<Unit>>;

    // `player` is the mover; `onVictorFound` receives the winning side.
    void Init(Level& level, Tile& tile, PlayerAgent& player, std::function<void(PlayerConfig::PlayerId)> onVictorFound);
    // Registers the unit on its side and hands it the nearest free slot of its kind.
    glm::vec3 GetFreeUnitPosition(Unit& unit);
    // One unit reached its place.
    void UnitReachedCombatPosition();
    // The opposing side's list: the bot side's for a human unit, the human side's for any other.
    std::shared_ptr<UnitList> GetPossibleTargets(const Unit& unit);
    // A dead unit leaves its side; reports the victor when a side is empty.
    void RemoveUnit(Unit& unit);

private:
    std::shared_ptr<UnitList> humanUnits = std::make_shared<UnitList>();
    std::shared_ptr<UnitList> botUnits = std::make_shared<UnitList>();
};

}  // namespace Quarn::Kolvane
