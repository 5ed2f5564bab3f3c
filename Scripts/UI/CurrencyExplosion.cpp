/*
 * Sizes a particle burst and reports its hits and its end. Init has to come first, as it finds the
 * particle system the other methods read; before that Done is true and there are no collisions.
 */
#include "Scripts/UI/CurrencyExplosion.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"

bool CurrencyExplosion::Done() const {
    return !particleSystem || (!particleSystem->isPlaying() && particleSystem->particleCount() == 0);
}

void CurrencyExplosion::Init(int count) {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (!particleSystem) {
        engine::Log::Error("The coin burst '" + gameObject().name() + "' has no particle system");
        return;
    }
    // Two more than the count, so that the last particle is due before the duration ends.
    particleSystem->SetEmissionRate((static_cast<float>(count) + 2.f) / particleSystem->duration());
    // The limit leaves out the two extra: 10 coins over 2 seconds give a rate of 12 / 2 = 6 a
    // second but a maximum of 10.
    particleSystem->SetMaxParticles(count);
}

int CurrencyExplosion::GetCollisionEvents(const engine::SceneObject& go) const {
    return particleSystem ? particleSystem->GetCollisionEvents(go) : 0;
}

void CurrencyExplosion::Fields(engine::FieldList<CurrencyExplosion>& f) { f("value", &CurrencyExplosion::value); }
