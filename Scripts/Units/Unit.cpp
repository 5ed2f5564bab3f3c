/*
 * Takes a unit through a fight by handling bus records. ChargeStart stores the arena and enters
 * PreCharge; a second later the combat behaviour replaces the board one and Charge begins.
 * ReachedCombatPosition leads to PreCombat, CombatStart to Combat, and CombatEnd returns the unit
 * to the board behaviour in PostCombat. Each step goes through ChangeState, which calls the
 * behaviour holding the state callback, so behaviours are switched before the state changes. A
 * unit without an owner is kept in Idle throughout.
 */
#include "Scripts/Units/Unit.h"

#include "Base/Runtime/CentralBus.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Board/TileHelper.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/Units/HealthBar.h"
#include "Scripts/Units/Projectile.h"
#include "Scripts/Units/UnitCombatBehavior.h"
#include "Scripts/Units/UnitTileBehavior.h"

namespace Quarn::Kolvane {

namespace {

using Quarn::Events::CentralBus;

// The suffix TrySetOwner adds to the object's name: "bow" taken by Bot1 becomes "bow_Bot1".
const char* OwnerName(PlayerConfig::PlayerId owner) {
    switch (owner) {
        case PlayerConfig::PlayerId::Human: return "Human";
        case PlayerConfig::PlayerId::Bot1: return "Bot1";
        case PlayerConfig::PlayerId::Bot2: return "Bot2";
        case PlayerConfig::PlayerId::None: break;
    }
    return "None";
}

// The animation trigger a state sets; none for Combat, where the fight sets its own.
const char* TriggerOf(Unit::UnitState state) {
    // Idle and PreCombat leave the switch and share the "Idle" trigger below it.
    switch (state) {
        case Unit::UnitState::Convert: return "Convert";
        case Unit::UnitState::PreCharge: return "BattleCry";
        case Unit::UnitState::Charge:
        case Unit::UnitState::PostCombat: return "Walk";
        case Unit::UnitState::Combat: return nullptr;
        case Unit::UnitState::Idle:
        case Unit::UnitState::PreCombat: break;
    }
    return "Idle";
}

}  // namespace

void Unit::Fields(engine::FieldList<Unit>& f) {
    f("id", &Unit::id);
    f("baseHealth", &Unit::baseHealth);
    f("baseDamage", &Unit::baseDamage);
    f("critChance", &Unit::critChance);
    f("pushForce", &Unit::pushForce);
    f("attackRange", &Unit::attackRange);
    f("projectileFab", &Unit::projectileFab);
    f("moveSpeedModifier", &Unit::moveSpeedModifier);
    f("pushResistance", &Unit::pushResistance);
    f("hasAoe", &Unit::hasAoe);
    f("aoeRadius", &Unit::aoeRadius);
    f("hurtBoxRadius", &Unit::hurtBoxRadius);
    f("fxSpawnTransform", &Unit::fxSpawnTransform);
    f("fxMove", &Unit::fxMove);
    f("healthBarTransform", &Unit::healthBarTransform);
    f("healthBarFab", &Unit::healthBarFab);
    f("attackFxFab", &Unit::attackFxFab);
    f("hurtFxFab", &Unit::hurtFxFab);
    f("critFxFab", &Unit::critFxFab);
    f("deathFxFab", &Unit::deathFxFab);
    f.Method("OnAttackAnimationEvent", &Unit::OnAttackAnimationEvent);
}

// The animator and agent are looked up first, because the combat behaviour's Init already reads
// the animator through the unit. The unit starts on the board, so the combat behaviour is switched
// off explicitly after its Init.
void Unit::Created() {
    animator = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavigationAgent>();
    unitTileBehavior = gameObject().AddComponent<UnitTileBehavior>();
    unitTileBehavior->Init(*this);
    unitTileBehavior->SetBehaviorActive(true);
    unitCombatBehavior = gameObject().AddComponent<UnitCombatBehavior>();
    unitCombatBehavior->Init(*this);
    unitCombatBehavior->SetBehaviorActive(false);
}

void Unit::Started() {
    if (agent) agent->SetEnabled(true);
    level = GetComponentInParent<Quarn::Kolvane::Level>();
    if (Tile* tile = TileUnder()) {
        if (ownedBy == PlayerConfig::PlayerId::None) TrySetOwner(tile->OwnedBy());
        // Asked again because the line above may just have given the unit an owner; it is free
        // only when its tile has none either.
        if (ownedBy == PlayerConfig::PlayerId::None) tile->AddFreeUnit(this);
    }
    // Comes after the tile lookup so that a unit which has just become Human through its tile is
    // added too.
    if (ownedBy == PlayerConfig::PlayerId::Human && level) level->AddHumanUnit(this);
    CentralBus::Subscribe<Quarn::Events::TurnEnd>(engine::Bind(this, &Unit::TurnEndHandler));
    CentralBus::Subscribe<Quarn::Events::ChargeStart>(engine::Bind(this, &Unit::ChargeStartHandler));
    CentralBus::Subscribe<Quarn::Events::CombatStart>(engine::Bind(this, &Unit::CombatStartHandler));
    CentralBus::Subscribe<Quarn::Events::CombatEnd>(engine::Bind(this, &Unit::CombatEndHandler));
    CentralBus::Subscribe<Quarn::Events::CameraTransitionEvent>(engine::Bind(this, &Unit::CameraTransitionHandler));
}

// Mirrors the subscriptions in Started one for one; a handler left on the bus would be called for
// a unit that no longer exists.
void Unit::Destroyed() {
    CentralBus::Unsubscribe<Quarn::Events::TurnEnd>(engine::Bind(this, &Unit::TurnEndHandler));
    CentralBus::Unsubscribe<Quarn::Events::ChargeStart>(engine::Bind(this, &Unit::ChargeStartHandler));
    CentralBus::Unsubscribe<Quarn::Events::CombatStart>(engine::Bind(this, &Unit::CombatStartHandler));
    CentralBus::Unsubscribe<Quarn::Events::CombatEnd>(engine::Bind(this, &Unit::CombatEndHandler));
    CentralBus::Unsubscribe<Quarn::Events::CameraTransitionEvent>(engine::Bind(this, &Unit::CameraTransitionHandler));
}

bool Unit::TrySetOwner(PlayerConfig::PlayerId newOwner) {
    // Nothing changes for an owned unit or for None. A Human unit asked for Human gives true and
    // asked for Bot1 gives false; an ownerless one asked for None gives true.
    if (newOwner == PlayerConfig::PlayerId::None || ownedBy != PlayerConfig::PlayerId::None) return ownedBy == newOwner;
    ownedBy = newOwner;
    gameObject().SetName(gameObject().name() + "_" + OwnerName(newOwner));
    OwnerChanged.Invoke(newOwner);
    // The owner must be stored by now, or ChangeState would turn Convert into Idle.
    ChangeState(UnitState::Convert);
    const Tile* tile = TileUnder();
    // The next move is timed only when the unit stands on a tile of its new owner.
    if (tile && tile->OwnedBy() == ownedBy && unitTileBehavior) unitTileBehavior->UpdateNextMoveTime();
    return true;
}

void Unit::ConvertTo(PlayerConfig::PlayerId newOwner) {
    if (newOwner != PlayerConfig::PlayerId::None && newOwner != ownedBy) TrySetOwner(newOwner);
}

void Unit::ReachedCombatPosition() {
    // The arena is told first and the state changes second. Without an arena the unit still enters
    // PreCombat.
    if (fightTile) fightTile->UnitReachedCombatPosition();
    ChangeState(UnitState::PreCombat);
}

void Unit::OnAttackAnimationEvent() {
    if (unitCombatBehavior && unitCombatBehavior->isActiveAndEnabled()) unitCombatBehavior->OnAttackAnimationEvent();
}

void Unit::TakeDamage(float damage, glm::vec3 direction, bool isCrit) {
    if (unitCombatBehavior && unitCombatBehavior->isActiveAndEnabled()) unitCombatBehavior->TakeDamage(damage, direction, isCrit);
}

Unit* Unit::TechUp(const engine::Prefab<Unit>& newUnitFab) {
    engine::Transform& t = transform();
    // The replacement is created while this unit still exists, since it takes its position,
    // rotation and parent from it. The owner is not carried over: the new unit takes one from its
    // tile or from the caller.
    Unit* replacement = engine::Instantiate(newUnitFab, t.position(), t.rotation(), gameObject().parent());
    engine::Destroy(&gameObject());
    return replacement;
}

void Unit::ChangeState(UnitState newState) {
    currentState = ownedBy == PlayerConfig::PlayerId::None ? UnitState::Idle : newState;
    if (const char* trigger = TriggerOf(currentState); trigger && animator) animator->SetTrigger(trigger);
    // Remembers the tile before the charge moves the unit away. When no tile is found, the earlier
    // one is kept.
    if (currentState == UnitState::PreCharge)
        if (Tile* tile = TileUnder()) idleTile = tile;
    // Called last, so the handler already sees the new state, the animation trigger and the idle
    // tile in place.
    if (OnStateChanged.IsAlive()) OnStateChanged(currentState);
}

Tile* Unit::TileUnder() const {
    Tile* tile = nullptr;
    TileHelper::TryGetTile(transform().position(), tile);
    return tile;
}

void Unit::TurnEndHandler(Quarn::Events::TurnEnd&) {
    // Gives a still ownerless unit the owner of its tile; for an owned one TrySetOwner changes
    // nothing.
    if (const Tile* tile = TileUnder()) TrySetOwner(tile->OwnedBy());
}

void Unit::ChargeStartHandler(Quarn::Events::ChargeStart& record) {
    // Stored before the state changes, because the combat behaviour takes its arena from here when
    // Charge begins.
    fightTile = record.FightTile;
    ChangeState(UnitState::PreCharge);
    // Unscaled: the charge begins on time even while the fight camera slows the game.
    engine::tween::DelayedCall(1.f, [self = engine::Ref<Unit>(this)] {
        // The call comes a second later, when the unit may be gone; the reference is tested
        // instead of holding a raw pointer.
        if (self) self->PrechargeCompleteHandler();
    }, engine::Clock::Unscaled);
}

// The combat behaviour must hold the state callback before Charge is announced, since that
// announcement makes it start running to its slot.
void Unit::PrechargeCompleteHandler() {
    unitTileBehavior->SetBehaviorActive(false);
    unitCombatBehavior->SetBehaviorActive(true);
    ChangeState(UnitState::Charge);
}

void Unit::CombatStartHandler(Quarn::Events::CombatStart&) { ChangeState(UnitState::Combat); }

// The reverse switch: the board behaviour takes the callback first, so PostCombat reaches it and
// not the combat behaviour.
void Unit::CombatEndHandler(Quarn::Events::CombatEnd&) {
    unitCombatBehavior->SetBehaviorActive(false);
    unitTileBehavior->SetBehaviorActive(true);
    ChangeState(UnitState::PostCombat);
}

void Unit::CameraTransitionHandler(Quarn::Events::CameraTransitionEvent& record) {
    if (record.camera == "FightCam") engine::tween::Scale(transform(), 0.2f, 0.8f).Ease(engine::Ease::InQuint);
    if (record.camera == "IngameCam") engine::tween::Scale(transform(), 1.f, 0.3f).Ease(engine::Ease::InOutSine);
}

}  // namespace Quarn::Kolvane
