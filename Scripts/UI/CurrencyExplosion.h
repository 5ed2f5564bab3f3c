// A burst of coin particles on a particle-system template: every particle is worth `value` coins
// to the counter it hits.
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/ParticleSystem.h"

namespace engine {
template <class T>
class FieldList;
}

class CurrencyExplosion final : public engine::Component {
public:
    int Value() const { return value; }
    // True when the particle system has stopped and has no live particle left (or is missing).
    bool Done() const;

    // Sets the particle system on the object up for `count` particles over its duration; logs an
    // error when the object has none.
    void Init(int count);
    // This frame's collisions of the burst's particles with `go`.
    int GetCollisionEvents(const engine::SceneObject& go) const;

    static void Fields(engine::FieldList<CurrencyExplosion>& f);

private:
    int value = 1;
    engine::Ref<engine::ParticleSystem> particleSystem;
};
