/*
 * Fire stores the shot's values and fixes its direction once, so later moves of the target do not
 * bend the flight; Tick then moves it and tests the opponents, and both a hit-scan shot and a
 * flying one end in Hit.
 */
#include "Scripts/Units/Projectile.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Scripts/Units/FlatMath.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

void Projectile::Fields(engine::FieldList<Projectile>& f) { f("isHitScan", &Projectile::isHitScan); }

void Projectile::Fire(Unit& target, float shotSpeed, float shotDamage, float shotPushForce, bool crit,
                      const engine::Prefab<engine::ParticleSystem>& attackFxFab,
                      std::shared_ptr<FightTile::UnitList> targets) {
    enemyUnits = std::move(targets);
    pushForce = shotPushForce;
    isCrit = crit;
    speed = shotSpeed;
    damage = shotDamage;
    direction = FlatMath::FlatDirection(transform().position(), target.transform().position());
    if (attackFxFab)
        engine::Instantiate(attackFxFab, transform().position(), engine::LookRotation(direction), gameObject().parent());
    if (isHitScan) Hit(target);
}

void Projectile::Tick() {
    // Destruction is only queued by Hit, so a spent shot may still tick and must not strike again.
    if (gameObject().IsPendingDestroy()) return;
    const float step = speed * engine::Time::deltaTime();
    transform().SetPosition(transform().position() + direction * step);
    // Counts the step even when the direction is zero, so a shot fired from the target's own spot
    // still expires.
    distanceTraveled += step;
    if (enemyUnits) {
        // Hitting may end the unit's life and take it off the list: walk a snapshot.
        const FightTile::UnitList snapshot = *enemyUnits;
        for (const engine::Ref<Unit>& handle : snapshot) {
            Unit* unit = handle.Get();
            if (unit && unit->HurtBoxRadius() >= FlatMath::FlatDistance(unit->transform().position(), transform().position())) {
                Hit(*unit);
                // One shot strikes one unit: the first in list order that is in reach, not the
                // nearest.
                return;
            }
        }
    }
    if (distanceTraveled > MaxDistance) engine::Destroy(&gameObject());
}

void Projectile::Hit(Unit& unit) {
    unit.TakeDamage(damage, direction * pushForce, isCrit);
    engine::Destroy(&gameObject());
}

}  // namespace Quarn::Kolvane
