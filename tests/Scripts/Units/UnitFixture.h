// Units under test: the board fixture's Main and level, the project's unit templates placed on the
// level, and helpers that raise the fight's records and bring units into the fight.
#pragma once
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Scripts/Units/HealthBar.h"
#include "Scripts/Units/Unit.h"
#include "Scripts/Units/UnitCombatBehavior.h"
#include "Scripts/Units/UnitTileBehavior.h"
#include "tests/Scripts/BoardFixture.h"

namespace units_test {

using board_test::PlacedTile;
using Quarn::Events::CentralBus;
using Quarn::Kolvane::FightTile;
using Quarn::Kolvane::Level;
using Quarn::Kolvane::Tile;
using Quarn::Kolvane::Unit;
using Quarn::Kolvane::UnitCombatBehavior;
using Quarn::Kolvane::UnitTileBehavior;
using State = Unit::UnitState;

class UnitFixture : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        CreateMain();
    }

    // A unit of the project's template ("Units/Sword"...) under the level, started.
    Unit* Spawn(const std::string& templatePath, glm::vec3 position) {
        Unit* unit = engine::Instantiate(engine::Prefab<Unit>::Load(templatePath), position, engine::Identity(),
                                         &level->gameObject());
        Step();
        return unit;
    }

    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }
    static float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }

    // ChargeStart without an arena, then the second after it, so that every unit's combat behaviour
    // is active; then CombatStart.
    void EnterFight(FightTile* arena = nullptr) {
        CentralBus::Raise(Quarn::Events::ChargeStart(nullptr, arena));
        RunFor(1.05f);
        CentralBus::Raise(Quarn::Events::CombatStart{});
        Step();
    }

    static UnitCombatBehavior& Combat(const Unit& unit) { return *unit.GetComponent<UnitCombatBehavior>(); }
    static UnitTileBehavior& TileBehavior(const Unit& unit) { return *unit.GetComponent<UnitTileBehavior>(); }
    static std::string AnimatorState(const Unit& unit) { return unit.Animator()->CurrentState(); }

    Level* level = nullptr;
};

}  // namespace units_test
