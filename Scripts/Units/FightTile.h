// The arena of a level's one fight, placed on the fought tile: its walls toward the tiles of neither
// side, a grid of unit slots shared by both sides, one unit list per side, the count of units that
// reached their slots, and the report of the side that won.
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Board/Wall.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Events/GameEvents.h"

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

    struct PositionData {
        PositionData(bool isSpecialUnit, bool isRanged, bool isOccupied)
            : IsSpecialUnit(isSpecialUnit), IsRanged(isRanged), IsOccupied(isOccupied) {}
        bool IsSpecialUnit;
        bool IsRanged;
        bool IsOccupied;
    };
    // Slot positions in world space, in the order the grid was filled: row by row from the south.
    using SlotList = std::vector<std::pair<glm::vec3, PositionData>>;

    static constexpr int GridSize = 12;
    static constexpr float SlotSpacing = 0.06666667f;
    // Units still registering this long after ChargeStart (game time) are not waited for.
    static constexpr int RegistrationWindowMs = 1500;
    // The charge ends this long after ChargeStart even if a unit never reports its arrival.
    static constexpr int ChargeTimeLimitMs = 12000;
    // A fight still undecided this long after CombatStart (game time) goes to the side with more
    // units standing, the bot side on a tie: units that cannot reach one another never end it.
    static constexpr int FightTimeLimitMs = 60000;

    // `player` is the mover; `onVictorFound` receives the winning side.
    void Init(Level& level, Tile& tile, PlayerAgent& player, std::function<void(PlayerConfig::PlayerId)> onVictorFound);
    // Registers the unit on its side and hands it the nearest free slot of its kind; without one, a
    // spot just outside the grid on its side.
    glm::vec3 GetFreeUnitPosition(Unit& unit);
    // One unit reached its place; raises ChargeComplete once every registered unit has.
    void UnitReachedCombatPosition();
    // The opposing side's list: the bot side's for a human unit, the human side's for any other.
    std::shared_ptr<UnitList> GetPossibleTargets(const Unit& unit) const;
    // A dead unit leaves its side; reports the victor when a side is empty.
    void RemoveUnit(Unit& unit);

    const SlotList& UnitPositions() const { return unitPositions; }
    const engine::Ref<Wall>& WallAt(int index) const { return clockwiseWalls.at(static_cast<std::size_t>(index)); }

    static void Fields(engine::FieldList<FightTile>& f);

protected:
    void Created() override;
    void Tick() override;
    void Destroyed() override;

private:
    static bool IsHuman(const Unit& unit);
    UnitList& SideOf(const Unit& unit) { return IsHuman(unit) ? *humanUnits : *botUnits; }
    void SetWalls(const Level& level, const Tile& tile, PlayerConfig::PlayerId mover);
    void GenerateUnitPositions();
    glm::vec3 SpotOutsideTheGrid(bool humanSide);
    // Drops the units destroyed without a removal, as removals.
    void ForgetDestroyedUnits();
    void ReportVictorIfASideIsEmpty();
    bool AllArrived() const;
    void RaiseChargeComplete();
    void ChargeStartHandler(Quarn::Events::ChargeStart& record);
    void CombatStartHandler(Quarn::Events::CombatStart& record);
    engine::Task<> WatchTheCharge();
    engine::Task<> WatchTheFight();
    void ReportVictor(PlayerConfig::PlayerId victor);

    std::vector<engine::Ref<Wall>> clockwiseWalls;
    SlotList unitPositions;
    glm::vec3 tilePosition{0.f};
    std::shared_ptr<UnitList> humanUnits = std::make_shared<UnitList>();
    std::shared_ptr<UnitList> botUnits = std::make_shared<UnitList>();
    std::function<void(PlayerConfig::PlayerId)> onVictorFound;
    int unitsInPosition = 0;
    int humanOverflow = 0;  // units of each side placed outside the grid
    int botOverflow = 0;
    bool registrationClosed = false;
    bool chargeCompleteRaised = false;
    bool victorReported = false;
};

}  // namespace Quarn::Kolvane
