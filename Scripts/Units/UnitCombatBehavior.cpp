/*
 * Runs a unit's fight: the charge to its slot, the chase and strikes, and survival or death.
 * Activation refills the health; state changes then start the charge and the fight, which Tick
 * advances. In Tick a due hit lands first, then a knock-back moves on, and only then may a unit
 * with health left seek a target and attack. Damage goes from StrikeIf or a projectile through
 * Unit::TakeDamage to the struck unit's behaviour, where a lethal hit leads to Die, directly or
 * after a last push. LeaveArena or deactivation gives up the arena.
 */
#include "Scripts/Units/UnitCombatBehavior.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Scripts/Units/FlatMath.h"
#include "Scripts/Units/HealthBar.h"
#include "Scripts/Units/Projectile.h"

namespace Quarn::Kolvane {

namespace {
constexpr float kArrivalDistance = 0.1f;
constexpr float kShotSpeed = 1.5f;
// A critical hit of 20 damage takes 23 health.
constexpr float kCritDamageFactor = 1.15f;
// Replaces the attacker's push force as the starting speed of a lethal push: 1.5 without
// resistance, 0.3 at High, and none when Immune.
constexpr float kDeathPushForce = 1.5f;
// How far from a knock-back's end the navigation surface is searched for the point to end on.
constexpr float kPushSurfaceSearch = 2.f;

float RandomAttackSpeed() { return engine::Random::Range(0.5f, 1.15f); }

// Queued for destruction or inside it, itself or through an object above it.
bool GoingAway(const engine::SceneObject& object) {
    // Walks up to the root, because an object goes down with any of its parents.
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o->IsPendingDestroy() || o->IsBeingDestroyed()) return true;
    return false;
}
}  // namespace

void UnitCombatBehavior::Fields(engine::FieldList<UnitCombatBehavior>&) {}

float UnitCombatBehavior::SpeedFactor(Unit::MoveSpeedModifier modifier) {
    switch (modifier) {
        case Unit::MoveSpeedModifier::Slow: return 0.6f;
        case Unit::MoveSpeedModifier::Fast: return 1.35f;
        case Unit::MoveSpeedModifier::Normal: break;
    }
    return 1.f;
}

float UnitCombatBehavior::KnockBackFactor(Unit::PushResistance resistance) {
    switch (resistance) {
        case Unit::PushResistance::Low: return 0.8f;
        case Unit::PushResistance::High: return 0.2f;
        case Unit::PushResistance::Immune: return 0.f;
        case Unit::PushResistance::None: break;
    }
    return 1.f;
}

// Keeps a point between 10 and 90 percent of the screen's width and 10 and 80 percent of its
// height, then puts it on the ground. On a 1000 by 2000 screen x stays within 100 to 900 and y
// within 200 to 1600. Without a camera or a screen size only the height is set to 0.
glm::vec3 UnitCombatBehavior::ClampToScreen(glm::vec3 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera && engine::Screen::width() > 0 && engine::Screen::height() > 0) {
        glm::vec3 screen = camera->WorldToScreenPoint(position);
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        screen.x = std::clamp(screen.x, 0.1f * width, 0.9f * width);
        screen.y = std::clamp(screen.y, 0.1f * height, 0.8f * height);
        position = camera->ScreenToWorldPoint(screen);
    }
    position.y = 0.f;
    return position;
}

void UnitCombatBehavior::Init(Unit& owner) {
    unit = &owner;
    attackRange = owner.AttackRange() == Unit::AttackRangeType::Ranged ? Unit::RangedAttackRange : Unit::MeleeAttackRange;
    attackDamage = static_cast<float>(owner.BaseDamage());
    if (engine::Animator* animator = owner.Animator()) animator->SetFloat("AttackSpeed", RandomAttackSpeed());
    combatMoveSpeedConstantMultiplier = SpeedFactor(owner.MoveSpeedMod());
    pushResistanceMultiplier = KnockBackFactor(owner.PushResist());
}

// Needs Init first, since both branches use the unit. Switching on gives full health for each
// fight and a new bar; switching off removes the bar and drops the arena without reporting a loss
// to it.
void UnitCombatBehavior::SetBehaviorActive(bool isActive) {
    if (!isActive) {
        SwitchTo(false);
        if (engine::NavigationAgent* agent = unit->Agent()) agent->SetStoppingDistance(0.f);
        if (healthBar) engine::Destroy(&healthBar->gameObject());
        // The fight is over for this unit: a later destruction concerns no arena.
        arena.Reset();
        return;
    }
    // Set before the bar is made, because HealthBar::Init reads the health at once to place its
    // fills.
    currentHealth = maxHealth = static_cast<float>(unit->BaseHealth());
    engine::SceneObject* anchor = unit->HealthBarTransform();
    if (unit->HealthBarFab() && anchor) {
        healthBar = engine::Instantiate(unit->HealthBarFab(), anchor->transform().position(),
                                        engine::AngleAxis(45.f, engine::kRight), anchor);
        // The bar starts hidden; the first damage shows it.
        healthBar->Init(*this, false);
    }
    SwitchTo(true);
}

void UnitCombatBehavior::OnUnitStateChanged(Unit::UnitState state) {
    if (state == Unit::UnitState::Charge) StartCharge();
    if (state == Unit::UnitState::Combat) StartFight();
}

void UnitCombatBehavior::StartCharge() {
    engine::NavigationAgent* agent = unit->Agent();
    if (agent) {
        agent->SetSpeed(ChargeMoveSpeed);
        agent->SetAcceleration(ChargeAcceleration);
        agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        agent->SetStoppingDistance(0.f);
    }
    if (engine::SceneObject* fxMove = unit->FxMove()) fxMove->SetActive(false);
    // Read at Charge rather than at activation, because the arena hands out the opponents and the
    // slot that the charge runs to.
    arena = unit->FightTile();
    if (!arena) return;
    opponents = arena->GetPossibleTargets(*unit);
    slot = arena->GetFreeUnitPosition(*unit);
    arrived = false;
    // Infinity lets the first finite distance count as progress, which starts the give-up clock
    // afresh.
    bestRemainingDistance = std::numeric_limits<float>::infinity();
    lastProgressTime = engine::Time::time();
    // A unit that cannot walk to its slot is placed there at once, so it still reports its
    // arrival.
    if (!agent || !agent->SetDestination(slot)) PutOnSlot();
}

void UnitCombatBehavior::UpdateCharge() {
    if (!arena || arrived) return;
    const engine::NavigationAgent* agent = unit->Agent();
    const float remaining = agent->remainingDistance();
    const engine::NavMeshPathStatus path = agent->pathPending() ? engine::NavMeshPathStatus::PathComplete : agent->pathStatus();
    if (remaining < kArrivalDistance && path == engine::NavMeshPathStatus::PathComplete) {
        arrived = true;
        unit->ReachedCombatPosition();
        return;
    }
    const float now = engine::Time::time();
    // Only a new shortest distance counts as progress. A unit at 1.8 that drifts between 1.8 and
    // 1.9 lets the clock run until it is put on its slot.
    if (remaining < bestRemainingDistance) {
        bestRemainingDistance = remaining;
        lastProgressTime = now;
    }
    // A partial path ends short of the slot: at its end the unit has gone as far as it can.
    const bool stuck = path == engine::NavMeshPathStatus::PathInvalid ||
                       (path == engine::NavMeshPathStatus::PathPartial && remaining < kArrivalDistance);
    if (stuck || now - lastProgressTime >= ChargeGiveUpTime) PutOnSlot();
}

void UnitCombatBehavior::PutOnSlot() {
    engine::NavigationAgent* agent = unit->Agent();
    // Warping moves the agent together with the unit; the position is set directly only when there
    // is no agent or it refuses.
    if (!agent || !agent->Warp(slot)) unit->transform().SetPosition(slot);
    // Set before reporting, so this charge is neither continued nor reported again by LeaveArena.
    arrived = true;
    unit->ReachedCombatPosition();
}

void UnitCombatBehavior::StartFight() {
    if (engine::Animator* animator = unit->Animator()) animator->SetTrigger("Walk");
    if (engine::SceneObject* fxMove = unit->FxMove()) fxMove->SetActive(true);
    if (healthBar) healthBar->transform().SetLocalScale(unit->transform().localScale());
    timeSinceLastSpeedChange = 0.f;
    engine::NavigationAgent* agent = unit->Agent();
    if (!agent) return;
    agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::HighQuality);
    agent->SetSpeed(RandomFightSpeed());
    agent->SetAcceleration(CombatAcceleration);
    // 95 percent of the attack range of 0.5 or 0.1, so a unit that stops short of its target is
    // already within reach.
    agent->SetStoppingDistance(unit->AttackRange() == Unit::AttackRangeType::Ranged ? 0.475f : 0.095f);
}

float UnitCombatBehavior::RandomFightSpeed() const {
    // A slow unit, with factor 0.6, gets between 0.12 and 0.63 of CombatMoveSpeed.
    return engine::Random::Range(0.2f, 1.05f) * combatMoveSpeedConstantMultiplier * CombatMoveSpeed;
}

void UnitCombatBehavior::Tick() {
    if (!unit || !unit->Agent()) return;
    // Dividing by the unit's scale keeps the walk animation in step with its size while the fight
    // camera has shrunk it.
    UpdateMoveSpeedFloat(unit->transform().localScale().x);
    if (unit->CurrentState() == Unit::UnitState::Charge) UpdateCharge();
    if (unit->CurrentState() != Unit::UnitState::Combat) return;
    // Lands the hit when the animation event has not come by the end of the clip; otherwise the
    // attack would never finish and the agent would stay stopped.
    if (isAttacking && engine::Time::time() - attackStartTime >= AttackClipSeconds()) OnAttackAnimationEvent();
    if (isPushed) PushStep();
    // A unit on its death push has no health left: it keeps sliding but neither chases nor starts
    // an attack.
    if (currentHealth <= 0.f || !FindTarget()) return;
    if (!isPushed) {
        ChangeSpeed(engine::Time::deltaTime());
        unit->Agent()->SetDestination(target->transform().position());
    }
    // Measured to the edge of the target's hurt circle: at distance 0.25 and hurt radius 0.15 the
    // gap is 0.1, just enough for melee.
    const float reach = FlatMath::FlatDistance(target->transform().position(), unit->transform().position());
    if (reach - target->HurtBoxRadius() <= attackRange) StartAttack();
}

// Picks the nearest opponent at intervals and keeps it in between, even if another comes closer.
// When the target vanishes, the result is false until the next search finds one.
bool UnitCombatBehavior::FindTarget() {
    const float now = engine::Time::time();
    if (now - previousTargetFindTime > TargetFindInterval) {
        if (opponents) {
            float best = std::numeric_limits<float>::infinity();
            for (const engine::Ref<Unit>& handle : *opponents) {
                Unit* candidate = handle.Get();
                // The list may hold references to units that are already gone.
                if (!candidate) continue;
                const float distance = glm::distance(candidate->transform().position(), unit->transform().position());
                if (distance < best) {
                    best = distance;
                    target = candidate;
                }
            }
        }
        previousTargetFindTime = now;
    }
    return static_cast<bool>(target);
}

void UnitCombatBehavior::ChangeSpeed(float deltaTime) {
    timeSinceLastSpeedChange += deltaTime;
    if (timeSinceLastSpeedChange < SpeedChangeInterval) return;
    unit->Agent()->SetSpeed(RandomFightSpeed());
    timeSinceLastSpeedChange = 0.f;
}

void UnitCombatBehavior::StartAttack() {
    if (isAttacking) return;
    isAttacking = true;
    attackStartTime = engine::Time::time();
    // The unit stands still during the attack; the hit frame releases it again.
    unit->Agent()->SetIsStopped(true);
    if (engine::Animator* animator = unit->Animator()) animator->SetTrigger("Attack");
}

// The attack clip's length at its current speed; the hit frame is due within it.
float UnitCombatBehavior::AttackClipSeconds() const {
    const engine::Animator* animator = unit->Animator();
    const engine::AnimatorController* controller = animator ? animator->controller() : nullptr;
    const int index = controller ? controller->FindState("Attack") : -1;
    // Without an "Attack" state there is no clip to wait for, so the hit lands on the next
    // fighting tick.
    if (index < 0) return 0.f;
    const engine::AnimatorState& state = controller->states[static_cast<std::size_t>(index)];
    // A clip of 1.2 seconds at state and animator speed 1 and a parameter of 0.8 lasts 1.5
    // seconds. A product of 0 or less counts as no wait.
    const float speed = state.speed * animator->speed() *
                        (state.speedParameter.empty() ? 1.f : animator->GetFloat(state.speedParameter));
    return speed > 0.f ? state.length / speed : 0.f;
}

void UnitCombatBehavior::OnAttackAnimationEvent() {
    const bool isCrit = engine::Random::Value() < unit->CritChance();
    // Draws the speed of the next attack, so successive attacks differ in length.
    if (engine::Animator* animator = unit->Animator()) animator->SetFloat("AttackSpeed", RandomAttackSpeed());
    // If the target vanished during the clip, the attack is spent without a strike, but the lines
    // below still end it.
    if (Unit* aim = target.Get()) {
        // Range is tested first, so hasAoe has no effect on a ranged unit.
        if (unit->AttackRange() == Unit::AttackRangeType::Ranged)
            Shoot(*aim, isCrit);
        else if (unit->HasAoe())
            AreaHit(isCrit);
        else
            MeleeHit(*aim, isCrit);
    }
    if (engine::NavigationAgent* agent = unit->Agent()) agent->SetIsStopped(false);
    isAttacking = false;
}

void UnitCombatBehavior::Shoot(Unit& aim, bool isCrit) {
    if (!unit->ProjectileFab()) return;
    const glm::vec3 from = unit->transform().position();
    // Includes the height difference, unlike the flight direction, which Fire works out flat.
    const glm::vec3 d = FlatMath::NormalizedOrZero(aim.transform().position() - from);
    Projectile* shot = engine::Instantiate(unit->ProjectileFab(), from + glm::vec3(0.f, 0.05f, 0.f) + 0.1f * d,
                                           engine::LookRotation(d, engine::kUp));
    // The shot shares the opponents list and keeps it alive, so it can still find targets if this
    // unit dies first.
    shot->Fire(aim, kShotSpeed, attackDamage, unit->PushForce(), isCrit, unit->AttackFxFab(), opponents);
}

void UnitCombatBehavior::AreaHit(bool isCrit) {
    if (unit->AttackFxFab())
        engine::Instantiate(unit->AttackFxFab(), unit->transform().position(), engine::Identity(), unit->gameObject().parent());
    if (!opponents) return;
    // A struck unit may die and leave the list at once: walk the units as they stood.
    const FightTile::UnitList struck = *opponents;
    for (const engine::Ref<Unit>& handle : struck)
        if (Unit* other = handle.Get()) StrikeIf(*other, unit->AoeRadius(), isCrit);
}

// Gives 10 percent more reach than the start of an attack needs: a target that has slipped from a
// gap of 0.1 to 0.105 is still hit, one at 0.12 is not.
void UnitCombatBehavior::MeleeHit(Unit& aim, bool isCrit) { StrikeIf(aim, attackRange * 1.1f, isCrit); }

void UnitCombatBehavior::StrikeIf(Unit& struck, float reach, bool isCrit) {
    const glm::vec3 from = unit->transform().position();
    const glm::vec3 to = struck.transform().position();
    // Like the start of an attack, reach counts to the hurt circle: with both radii at 0.15 an
    // area hit works below a centre distance of 0.3.
    if (FlatMath::FlatDistance(from, to) - struck.HurtBoxRadius() >= reach) return;
    struck.TakeDamage(attackDamage, FlatMath::FlatDirection(from, to) * unit->PushForce(), isCrit);
}

void UnitCombatBehavior::TakeDamage(float damage, glm::vec3 pushVector, bool isCrit) {
    // The object lives on until its queued destruction, so later hits in that time must be
    // dropped.
    if (hasDied) return;
    currentHealth -= isCrit ? damage * kCritDamageFactor : damage;
    if (healthBar) healthBar->ShowDamageEffect();
    SpawnEffect(isCrit ? unit->CritFxFab() : unit->HurtFxFab());
    const float now = engine::Time::time();
    if (currentHealth > 0.f) {
        initialPushForce = glm::length(pushVector) * pushResistanceMultiplier;
        // A survivor is moved only by a critical hit, and only if its resistance leaves some
        // force.
        if (initialPushForce > 0.f && isCrit) {
            StartPush(unit->transform().position() + pushVector);
            pushedTime = now;
        }
        return;
    }
    // Another hit on a dying unit must not restart its push and put off its death.
    if (deathPushed) return;
    initialPushForce = pushResistanceMultiplier * kDeathPushForce;
    // An immune unit cannot slide, so it dies on the spot instead of waiting for a push to end.
    if (initialPushForce <= 0.f) {
        Die();
        return;
    }
    deathPushed = true;
    StartPush(unit->transform().position() + pushVector);
    pushedTime = now;
    if (engine::Animator* animator = unit->Animator()) animator->SetTrigger("Idle");
}

// Sets where the push ends but not when it began: the caller must set pushedTime, from which
// PushStep counts.
void UnitCombatBehavior::StartPush(glm::vec3 point) {
    pushTarget = ClampToScreen(point);
    engine::NavMeshHit onSurface;
    // Clamping to the screen may give a point off the walkable surface; the nearest found replaces
    // it, and without one the clamped point stays.
    if (engine::Navigation::SamplePosition(pushTarget, onSurface, kPushSurfaceSearch)) pushTarget = onSurface.position;
    isPushed = true;
    if (engine::NavigationAgent* agent = unit->Agent()) agent->SetIsStopped(true);
}

void UnitCombatBehavior::PushStep() {
    const float t = std::clamp((engine::Time::time() - pushedTime) / PushDuration, 0.f, 1.f);
    const float e = 1.f - (1.f - t) * (1.f - t);
    const glm::vec3 position = unit->transform().position();
    const glm::vec3 toTarget = pushTarget - position;
    // The speed falls as the push goes on: halfway through the time e is 0.75, leaving a quarter
    // of the starting speed.
    const float maxStep = initialPushForce * (1.f - e) * engine::Time::deltaTime();
    const float distance = glm::length(toTarget);
    // The first case also covers a distance of 0, which would otherwise be divided by.
    unit->transform().SetPosition(distance <= maxStep ? pushTarget : position + toTarget / distance * maxStep);
    if (e < 1.f) return;
    isPushed = false;
    if (currentHealth <= 0.f) {
        Die();
        return;
    }
    // The attack still holds the agent, and its hit frame will release it.
    if (isAttacking) return;
    unit->Agent()->SetIsStopped(false);
    if (engine::Animator* animator = unit->Animator()) animator->SetTrigger("Walk");
}

void UnitCombatBehavior::Die() {
    // Set before leaving the arena, so a hit that arrives during the removal is ignored.
    hasDied = true;
    LeaveArena();
    SpawnEffect(unit->DeathFxFab());
    engine::Destroy(&unit->gameObject());
}

void UnitCombatBehavior::SpawnEffect(const engine::Prefab<engine::ParticleSystem>& effect) const {
    if (!effect) return;
    const engine::SceneObject* spawn = unit->FxSpawnTransform();
    const glm::vec3 at = spawn ? spawn->transform().position() : unit->transform().position();
    // Placed under the unit's parent, so the effect is not destroyed with the unit.
    engine::Instantiate(effect, at, engine::Identity(), unit->gameObject().parent());
}

void UnitCombatBehavior::LeaveArena() {
    FightTile* fight = arena.Get();
    // Cleared before the arena is called, so the later call from Destroyed finds nothing and the
    // unit is removed once.
    arena.Reset();
    // An arena on its way out has reported its victor already; its callback may be gone.
    if (!fight || GoingAway(fight->gameObject())) return;
    // A unit lost on its way is counted as arrived before its removal, so the arena does not wait
    // for it.
    if (!arrived) fight->UnitReachedCombatPosition();
    arrived = true;
    fight->RemoveUnit(*unit);
}

void UnitCombatBehavior::Destroyed() {
    // Covers a unit destroyed without dying in the fight; after Die the arena is already cleared
    // and this does nothing.
    if (unit) LeaveArena();
    UnitBehavior::Destroyed();
}

}  // namespace Quarn::Kolvane
