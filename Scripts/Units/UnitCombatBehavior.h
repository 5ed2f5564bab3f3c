// A unit's behaviour in the fight: one second after ChargeStart it gives the unit its fight health
// and a hidden health bar and charges to a free arena slot; from CombatStart on it chases the nearest
// opposing unit, attacks it (a shot, an area hit or a melee hit), takes hits with knock-backs on
// criticals, and dies when its health is gone, leaving the arena's lists.
#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/Units/UnitBehavior.h"

namespace Quarn::Kolvane {

class HealthBar;

class UnitCombatBehavior final : public UnitBehavior {
public:
    static constexpr float ChargeMoveSpeed = 3.f;
    static constexpr float ChargeAcceleration = 20.f;
    static constexpr float CombatMoveSpeed = 0.35f;
    static constexpr float CombatAcceleration = 1.f;
    static constexpr float PushDuration = 0.5f;
    static constexpr float TargetFindInterval = 0.1f;
    static constexpr float SpeedChangeInterval = 0.35f;
    // Game time without progress after which a charging unit is put on its slot.
    static constexpr float ChargeGiveUpTime = 3.f;

    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    bool IsAlive() const { return currentHealth > 0.f; }
    bool IsPushed() const { return isPushed; }
    bool IsAttacking() const { return isAttacking; }
    Unit* Target() const { return target.Get(); }
    HealthBar* Bar() const { return healthBar.Get(); }

    void Init(Unit& owner) override;
    void SetBehaviorActive(bool isActive) override;
    // The hit frame of an attack.
    void OnAttackAnimationEvent();
    // A hit taken: `pushVector` is the direction times the attacker's push force.
    void TakeDamage(float damage, glm::vec3 pushVector, bool isCrit);

    // Fight speed factor of a speed class: 0.6, 1, 1.35.
    static float SpeedFactor(Unit::MoveSpeedModifier modifier);
    // Knock-back factor of a resistance: 1, 0.8, 0.2, 0.
    static float KnockBackFactor(Unit::PushResistance resistance);
    // The point held inside the main camera's allowed screen area, at height 0.
    static glm::vec3 ClampToScreen(glm::vec3 position);

    static void Fields(engine::FieldList<UnitCombatBehavior>& f);

protected:
    void OnUnitStateChanged(Unit::UnitState state) override;
    void Tick() override;
    // A unit that leaves during a fight counts as arrived and as removed.
    void Destroyed() override;

private:
    void StartCharge();
    void UpdateCharge();
    void PutOnSlot();
    void StartFight();
    bool FindTarget();
    void ChangeSpeed(float deltaTime);
    float RandomFightSpeed() const;
    void StartAttack();
    float AttackClipSeconds() const;
    void Shoot(Unit& aim, bool isCrit);
    void AreaHit(bool isCrit);
    void MeleeHit(Unit& aim, bool isCrit);
    void StrikeIf(Unit& struck, float reach, bool isCrit);
    void StartPush(glm::vec3 point);
    void PushStep();
    void Die();
    void SpawnEffect(const engine::Prefab<engine::ParticleSystem>& effect) const;
    void LeaveArena();

    engine::Ref<HealthBar> healthBar;
    float currentHealth = 0.f;
    float maxHealth = 0.f;
    engine::Ref<Unit> target;
    float attackRange = Unit::MeleeAttackRange;
    float attackDamage = 0.f;
    float timeSinceLastSpeedChange = 0.f;
    bool isAttacking = false;
    bool isPushed = false;
    bool deathPushed = false;
    glm::vec3 pushTarget{0.f};
    float initialPushForce = 0.f;
    float pushedTime = 0.f;
    float previousTargetFindTime = 0.f;
    float combatMoveSpeedConstantMultiplier = 1.f;
    float pushResistanceMultiplier = 1.f;

    // The arena this unit registered with, its opposing list and slot, and how far the charge got.
    engine::Ref<FightTile> arena;
    std::shared_ptr<FightTile::UnitList> opponents;
    glm::vec3 slot{0.f};
    bool arrived = false;
    bool hasDied = false;
    float bestRemainingDistance = 0.f;
    float lastProgressTime = 0.f;
    float attackStartTime = 0.f;
};

}  // namespace Quarn::Kolvane
