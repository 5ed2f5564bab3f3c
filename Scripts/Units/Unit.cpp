#include "Scripts/Units/Unit.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane {

void Unit::Fields(engine::FieldList<Unit>& f) { f("id", &Unit::id); }

void Unit::Created() {}
void Unit::Started() {}
void Unit::Destroyed() {}

bool Unit::TrySetOwner(PlayerConfig::PlayerId newOwner) {
    if (newOwner != PlayerConfig::PlayerId::None && ownedBy == PlayerConfig::PlayerId::None) ownedBy = newOwner;
    return ownedBy == newOwner;
}

void Unit::ConvertTo(PlayerConfig::PlayerId newOwner) {
    if (newOwner != PlayerConfig::PlayerId::None && newOwner != ownedBy) TrySetOwner(newOwner);
}

void Unit::ReachedCombatPosition() {}
void Unit::OnAttackAnimationEvent() {}
void Unit::TakeDamage(float, glm::vec3, bool) {}

Unit* Unit::TechUp(const engine::Prefab<Unit>& newUnitFab) {
    engine::Transform& t = transform();
    Unit* replacement = engine::Instantiate(newUnitFab, t.position(), t.rotation(), gameObject().parent());
    engine::Destroy(&gameObject());
    return replacement;
}

void Unit::ChangeState(UnitState newState) { currentState = newState; }
Tile* Unit::TileUnder() const { return nullptr; }
void Unit::TurnEndHandler(Quarn::Events::TurnEnd&) {}
void Unit::ChargeStartHandler(Quarn::Events::ChargeStart&) {}
void Unit::PrechargeCompleteHandler() {}
void Unit::CombatStartHandler(Quarn::Events::CombatStart&) {}
void Unit::CombatEndHandler(Quarn::Events::CombatEnd&) {}
void Unit::CameraTransitionHandler(Quarn::Events::CameraTransitionEvent&) {}

}  // namespace Quarn::Kolvane
