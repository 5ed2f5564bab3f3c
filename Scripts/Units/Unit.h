// A soldier on the board, made from a unit template: its designer-set stats, its owner (taken once,
// from the tile under it or from the code that made it), its state, and its reactions to the turn
// and fight records. It adds its two behaviours to itself and passes its state changes to the
// active one; hits and hit frames reach the combat behaviour only while it fights.
#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "Base/Runtime/CameraEvents.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Events/GameEvents.h"

namespace Quarn::Kolvane {

class FightTile;
class HealthBar;
class Level;
class Projectile;
class Tile;
class UnitCombatBehavior;
class UnitTileBehavior;

class Unit : public engine::Component {
public:
    enum class UnitState { Convert = 0, Idle = 1, PreCharge = 2, Charge = 3, PreCombat = 4, Combat = 5, PostCombat = 6 };
    enum class AttackRangeType { Melee = 0, Ranged = 1 };
    enum class PushResistance { None = 0, Low = 1, High = 2, Immune = 3 };
    enum class MoveSpeedModifier { Slow = 0, Normal = 1, Fast = 2 };

    // Attack reach of melee and ranged fighters.
    static constexpr float MeleeAttackRange = 0.1f;
    static constexpr float RangedAttackRange = 0.5f;

    // The unit type id: "sword", "sword_up", "bow", "rifle", "cyclops", "cyclops_sleep".
    const std::string& Id() const { return id; }
    int BaseHealth() const { return baseHealth; }
    int BaseDamage() const { return baseDamage; }
    float CritChance() const { return critChance; }
    float PushForce() const { return pushForce; }
    AttackRangeType AttackRange() const { return attackRange; }
    const engine::Prefab<Projectile>& ProjectileFab() const { return projectileFab; }
    MoveSpeedModifier MoveSpeedMod() const { return moveSpeedModifier; }
    PushResistance PushResist() const { return pushResistance; }
    bool HasAoe() const { return hasAoe; }
    float AoeRadius() const { return aoeRadius; }
    float HurtBoxRadius() const { return hurtBoxRadius; }
    // Where the hurt, critical-hit and death effects appear.
    engine::SceneObject* FxSpawnTransform() const { return fxSpawnTransform.Get(); }
    engine::SceneObject* FxMove() const { return fxMove.Get(); }
    // Position and parent of the health bar.
    engine::SceneObject* HealthBarTransform() const { return healthBarTransform.Get(); }
    const engine::Prefab<HealthBar>& HealthBarFab() const { return healthBarFab; }
    const engine::Prefab<engine::ParticleSystem>& AttackFxFab() const { return attackFxFab; }
    const engine::Prefab<engine::ParticleSystem>& HurtFxFab() const { return hurtFxFab; }
    const engine::Prefab<engine::ParticleSystem>& CritFxFab() const { return critFxFab; }
    const engine::Prefab<engine::ParticleSystem>& DeathFxFab() const { return deathFxFab; }

    // None until the unit gets its owner; never changes afterwards.
    PlayerConfig::PlayerId OwnedBy() const { return ownedBy; }
    engine::NavigationAgent* Agent() const { return agent.Get(); }
    engine::Animator* Animator() const { return animator.Get(); }
    UnitState CurrentState() const { return currentState; }
    // The level among the unit's parents, found on its first frame.
    Quarn::Kolvane::Level* Level() const { return level.Get(); }
    // The arena of the current fight, from ChargeStart.
    Quarn::Kolvane::FightTile* FightTile() const { return fightTile.Get(); }
    // The tile under the unit when the fight began; the walk back after it goes there.
    Tile* IdleTile() const { return idleTile.Get(); }

    // The active behaviour's state handler; each activation replaces it.
    engine::Delegate<void(UnitState)> OnStateChanged;
    // Raised with the new owner when the unit gets one.
    engine::Event<PlayerConfig::PlayerId> OwnerChanged;

    // Gives an ownerless unit its owner. True when the unit then belongs to `newOwner`.
    bool TrySetOwner(PlayerConfig::PlayerId newOwner);
    // TrySetOwner for a real owner other than the current one.
    void ConvertTo(PlayerConfig::PlayerId newOwner);
    // The unit stands on its arena slot: the arena counts it, the state becomes PreCombat.
    void ReachedCombatPosition();
    // The hit frame of the attack clip; dropped unless the combat behaviour fights.
    void OnAttackAnimationEvent();
    // A hit taken; `direction` is the push vector. Dropped unless the combat behaviour fights.
    void TakeDamage(float damage, glm::vec3 direction, bool isCrit);
    // Replaces this unit by a new, ownerless one from `newUnitFab` at the same position, rotation and
    // parent, and destroys this one (at the end of the frame). Returns the new unit.
    Unit* TechUp(const engine::Prefab<Unit>& newUnitFab);

    static void Fields(engine::FieldList<Unit>& f);

protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    void ChangeState(UnitState newState);
    Tile* TileUnder() const;
    void TurnEndHandler(Quarn::Events::TurnEnd& record);
    void ChargeStartHandler(Quarn::Events::ChargeStart& record);
    void PrechargeCompleteHandler();
    void CombatStartHandler(Quarn::Events::CombatStart& record);
    void CombatEndHandler(Quarn::Events::CombatEnd& record);
    void CameraTransitionHandler(Quarn::Events::CameraTransitionEvent& record);

    std::string id;
    int baseHealth = 0;
    int baseDamage = 0;
    float critChance = 0.2f;
    float pushForce = 0.35f;
    AttackRangeType attackRange = AttackRangeType::Melee;
    engine::Prefab<Projectile> projectileFab;
    MoveSpeedModifier moveSpeedModifier = MoveSpeedModifier::Normal;
    PushResistance pushResistance = PushResistance::None;
    bool hasAoe = false;
    float aoeRadius = 0.15f;
    float hurtBoxRadius = 0.15f;
    engine::Ref<engine::SceneObject> fxSpawnTransform;
    engine::Ref<engine::SceneObject> fxMove;
    engine::Ref<engine::SceneObject> healthBarTransform;
    engine::Prefab<HealthBar> healthBarFab;
    engine::Prefab<engine::ParticleSystem> attackFxFab;
    engine::Prefab<engine::ParticleSystem> hurtFxFab;
    engine::Prefab<engine::ParticleSystem> critFxFab;
    engine::Prefab<engine::ParticleSystem> deathFxFab;

    PlayerConfig::PlayerId ownedBy = PlayerConfig::PlayerId::None;
    engine::Ref<engine::NavigationAgent> agent;
    engine::Ref<engine::Animator> animator;
    UnitState currentState = UnitState::Idle;
    engine::Ref<Quarn::Kolvane::Level> level;
    engine::Ref<Quarn::Kolvane::FightTile> fightTile;
    engine::Ref<Tile> idleTile;
    engine::Ref<UnitTileBehavior> unitTileBehavior;
    engine::Ref<UnitCombatBehavior> unitCombatBehavior;
};

}  // namespace Quarn::Kolvane
