// The shot of a ranged unit: it flies flat toward where its target stood and hits the first opposing
// unit whose hurt radius it enters, or is gone after flying 1.0; a hit-scan shot hits its target at
// once, wherever it stands.
#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Units/FightTile.h"

namespace Quarn::Kolvane {

class Unit;

class Projectile final : public engine::Component {
public:
    // Farthest flight of a shot that hits nobody.
    static constexpr float MaxDistance = 1.f;

    // Starts the shot at `target`; `enemyUnits` is the arena's opposing list itself.
    void Fire(Unit& target, float speed, float damage, float pushForce, bool isCrit,
              const engine::Prefab<engine::ParticleSystem>& attackFxFab, std::shared_ptr<FightTile::UnitList> enemyUnits);

    static void Fields(engine::FieldList<Projectile>& f);

protected:
    void Tick() override;

private:
    void Hit(Unit& unit);

    bool isHitScan = false;
    std::shared_ptr<FightTile::UnitList> enemyUnits;
    glm::vec3 direction{0.f};
    float speed = 0.f;
    float damage = 0.f;
    float pushForce = 0.f;
    float distanceTraveled = 0.f;
    bool isCrit = false;
};

}  // namespace Quarn::Kolvane
