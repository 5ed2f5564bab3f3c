/*
 * Runs the arena from placing the units to naming the winner. Init sets the walls and slots,
 * GetFreeUnitPosition registers units, and their arrivals are counted until ChargeComplete is
 * raised. From CombatStart on, removals and a time limit decide the victor. Both waits have a
 * limit, so a stuck unit cannot hold up the fight for good. The two unit lists are the shared
 * state: arrival and victory are both judged by their sizes.
 */
#include "Scripts/Units/FightTile.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/geometric.hpp>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

using Quarn::Events::CentralBus;
using PlayerId = PlayerConfig::PlayerId;

namespace {
constexpr float kAnchorDistance = 2.f;
const glm::vec3 kForward(0.f, 0.f, 1.f);
// Rows of spots outside the grid on each side, before the rows repeat.
constexpr int kOverflowRows = 5;

// Distance of a row or column from the arena's centre. The 0.4 is half the grid's width (12 *
// 0.0667 / 2), so index 0 gives about -0.367 and index 11 about 0.367. Change it together with
// GridSize or SlotSpacing. Indexes outside 0 to 11 continue the same spacing.
float SlotOffset(int index) {
    return (static_cast<float>(index) + 0.5f) * FightTile::SlotSpacing - 0.4f;
}
}  // namespace

void FightTile::Fields(engine::FieldList<FightTile>& f) { f("clockwiseWalls", &FightTile::clockwiseWalls); }

void FightTile::Created() {
    CentralBus::Subscribe<Quarn::Events::ChargeStart>(engine::Bind(this, &FightTile::ChargeStartHandler));
    CentralBus::Subscribe<Quarn::Events::CombatStart>(engine::Bind(this, &FightTile::CombatStartHandler));
}

void FightTile::Destroyed() {
    CentralBus::Unsubscribe<Quarn::Events::ChargeStart>(engine::Bind(this, &FightTile::ChargeStartHandler));
    CentralBus::Unsubscribe<Quarn::Events::CombatStart>(engine::Bind(this, &FightTile::CombatStartHandler));
}

void FightTile::Init(Level& level, Tile& tile, PlayerAgent& player,
                     std::function<void(PlayerConfig::PlayerId)> victorCallback) {
    tilePosition = tile.transform().position();
    onVictorFound = std::move(victorCallback);
    SetWalls(level, tile, player.Config()->Id());
    unitsInPosition = 0;
    GenerateUnitPositions();
}

void FightTile::SetWalls(const Level& level, const Tile& tile, PlayerId mover) {
    std::array<bool, 6> show{};
    for (std::size_t i = 0; i < show.size(); ++i) {
        Tile* neighbour = nullptr;
        if (!level.TryGetTile(tile.Coord() + HexCoord::DirectionsClockwise()[i], neighbour)) {
            show[i] = true;
        } else if (neighbour->OwnedBy() == mover || neighbour->OwnedBy() == tile.OwnedBy()) {
            // The side facing back is three steps round: our side 1 touches the neighbour's side
            // 4. Its wall goes off as well, or it would still stand between the two tiles.
            neighbour->SetWallActive(static_cast<int>((i + 3) % 6), false);
        } else {
            show[i] = true;
        }
    }
    for (std::size_t i = 0; i < show.size() && i < clockwiseWalls.size(); ++i)
        if (Wall* wall = clockwiseWalls[i].Get()) wall->gameObject().SetActive(show[i]);
}

// Rows 0 and 11 are for special units, 1 and 10 for ranged ones and 2 to 9 for melee, so each side
// finds the same order from its own edge inwards.
void FightTile::GenerateUnitPositions() {
    unitPositions.clear();
    const glm::vec3 centre = transform().position();
    for (int i = 0; i < GridSize; ++i) {
        const bool special = i == 0 || i == GridSize - 1;
        const bool ranged = i == 1 || i == GridSize - 2;
        for (int j = 0; j < GridSize; ++j)
            unitPositions.emplace_back(centre + glm::vec3(SlotOffset(j), 0.f, SlotOffset(i)),
                                       PositionData(special, ranged, false));
    }
}

glm::vec3 FightTile::GetFreeUnitPosition(Unit& unit) {
    const float reach = unit.AttackRange() == Unit::AttackRangeType::Ranged ? Unit::RangedAttackRange
                                                                             : Unit::MeleeAttackRange;
    const bool special = unit.Id() == "cyclops";
    const bool human = IsHuman(unit);
    // Registered before the search, so the unit counts for arrival and victory even when it gets
    // no slot.
    SideOf(unit).emplace_back(&unit);
    // The anchor lies well outside the grid on the unit's own side, so the nearest free slots are
    // those at that side's edge.
    const glm::vec3 anchor = tilePosition + kForward * (human ? -kAnchorDistance : kAnchorDistance);

    PositionData* best = nullptr;
    glm::vec3 bestPosition(0.f);
    float bestDistance = std::numeric_limits<float>::infinity();
    for (auto& [position, slot] : unitPositions) {
        if (slot.IsOccupied) continue;
        // Being special overrides the attack range: a cyclops takes only special slots, and no
        // other unit takes those.
        const bool fits = special ? slot.IsSpecialUnit : !slot.IsSpecialUnit && slot.IsRanged == (reach > Unit::MeleeAttackRange);
        if (!fits) continue;
        const float distance = glm::distance(position, anchor);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &slot;
            bestPosition = position;
        }
    }
    if (!best) return SpotOutsideTheGrid(human);
    // Removing a unit does not free its slot; only GenerateUnitPositions builds the slots anew.
    best->IsOccupied = true;
    return bestPosition;
}

// Rows beyond the grid's south edge for the human side, beyond its north edge for the bot side.
glm::vec3 FightTile::SpotOutsideTheGrid(bool humanSide) {
    // The first human unit gets column 0 of row -1, the first bot unit column 0 of row 12. Number
    // 13, counted from 0, gets column 1 of the second row out. After 60 units the spots repeat and
    // units share them.
    const int placed = humanSide ? humanOverflow++ : botOverflow++;
    const int row = 1 + (placed / GridSize) % kOverflowRows;
    const int column = placed % GridSize;
    const int rowIndex = humanSide ? -row : GridSize - 1 + row;
    return transform().position() + glm::vec3(SlotOffset(column), 0.f, SlotOffset(rowIndex));
}

void FightTile::UnitReachedCombatPosition() {
    ++unitsInPosition;
    if (AllArrived()) RaiseChargeComplete();
}

std::shared_ptr<FightTile::UnitList> FightTile::GetPossibleTargets(const Unit& unit) const {
    return IsHuman(unit) ? botUnits : humanUnits;
}

void FightTile::RemoveUnit(Unit& unit) {
    std::erase_if(SideOf(unit), [&unit](const engine::Ref<Unit>& listed) { return listed == &unit; });
    ReportVictorIfASideIsEmpty();
}

void FightTile::Tick() { ForgetDestroyedUnits(); }

void FightTile::ForgetDestroyedUnits() {
    const auto destroyed = [](const engine::Ref<Unit>& listed) { return !listed; };
    // The sum runs both erasures, so both lists are cleaned before a victor is sought. With
    // nothing dropped, the tick ends here.
    if (std::erase_if(*humanUnits, destroyed) + std::erase_if(*botUnits, destroyed) == 0) return;
    ReportVictorIfASideIsEmpty();
    // A unit gone before its arrival is no longer waited for.
    if (registrationClosed && !chargeCompleteRaised && AllArrived()) RaiseChargeComplete();
}

void FightTile::ReportVictorIfASideIsEmpty() {
    // If both sides are empty, the bot side wins, as the human side is tested first.
    if (humanUnits->empty()) ReportVictor(PlayerId::Bot1);
    else if (botUnits->empty()) ReportVictor(PlayerId::Human);
}

void FightTile::ReportVictor(PlayerId victor) {
    victorReported = true;
    if (onVictorFound) onVictorFound(victor);
}

bool FightTile::AllArrived() const {
    // At least, not exactly: units that arrived and were then removed stay in the count while the
    // lists shrink.
    return unitsInPosition >= static_cast<int>(humanUnits->size() + botUnits->size());
}

void FightTile::RaiseChargeComplete() {
    chargeCompleteRaised = true;
    CentralBus::Raise(Quarn::Events::ChargeComplete{});
}

void FightTile::ChargeStartHandler(Quarn::Events::ChargeStart& record) {
    // The bus serves every subscribed arena, so the charge of another one is ignored here.
    if (record.FightTile == this) engine::Forget(this, WatchTheCharge());
}

engine::Task<> FightTile::WatchTheCharge() {
    co_await engine::Delay(RegistrationWindowMs);
    registrationClosed = true;
    // Covers units lost before arriving during the window, when no later arrival would raise the
    // event. With no units at all, 0 >= 0 also passes.
    if (!chargeCompleteRaised && AllArrived()) RaiseChargeComplete();
    // Waits the remaining 10500 ms, so the limit counts from ChargeStart.
    co_await engine::Delay(ChargeTimeLimitMs - RegistrationWindowMs);
    if (chargeCompleteRaised) co_return;
    engine::Log::Warning("Fight arena \"" + gameObject().name() + "\": units still charging after " +
                         std::to_string(ChargeTimeLimitMs) + " ms; the fight starts without waiting for them");
    RaiseChargeComplete();
}

void FightTile::CombatStartHandler(Quarn::Events::CombatStart& /*record*/) {
    ReportVictorIfASideIsEmpty();
    engine::Forget(this, WatchTheFight());
}

engine::Task<> FightTile::WatchTheFight() {
    co_await engine::Delay(FightTimeLimitMs);
    if (victorReported) co_return;
    // Destroyed units must not count in the comparison below. Dropping them can itself empty a
    // side and report the victor, hence the second test.
    ForgetDestroyedUnits();
    if (victorReported) co_return;
    engine::Log::Warning("Fight arena \"" + gameObject().name() + "\": no side won within " +
                         std::to_string(FightTimeLimitMs) + " ms; the side with more units standing wins");
    ReportVictor(humanUnits->size() > botUnits->size() ? PlayerId::Human : PlayerId::Bot1);
}

bool FightTile::IsHuman(const Unit& unit) { return unit.OwnedBy() == PlayerId::Human; }

}  // namespace Quarn::Kolvane
