// An on-screen coin count that counts up as coin particles hit it. A reward sends a burst of
// coin particles from a position; each particle that hits the counter's collider adds its burst's
// value, and when every burst has finished the count is set to the reward's promised total (the
// latest reward's). It only displays: no wallet changes.
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Scripts/UI/CurrencyExplosion.h"

namespace engine {
template <class T>
class FieldList;
}

class CurrencyCounter final : public engine::Component, public engine::ParticleCollisionHandler {
public:
    engine::Event<> OnCountStart;
    engine::Event<> OnCountDone;
    // From the first reward until every burst has finished.
    bool IsCounting() const { return isCounting; }

    void SetValue(int value);
    // A reward that ends on the shown count plus coinCount times the burst template's value.
    void RewardCoins(glm::vec3 position, int coinCount);
    // A burst of coinCount particles from `position`; the count ends on endTotalAmount.
    void RewardCoins(glm::vec3 position, int coinCount, int endTotalAmount);

    void OnParticleCollision(engine::SceneObject& other) override;

    static void Fields(engine::FieldList<CurrencyCounter>& f);

protected:
    void Tick() override;
    // Ends the running bursts; the count, its total and IsCounting stay as they are.
    void Disabled() override;

private:
    engine::Ref<engine::Label> text;
    // The shape the particles hit.
    engine::Ref<engine::Collider> collider;
    engine::Prefab<CurrencyExplosion> currencyExplosionFab;
    std::vector<engine::Ref<CurrencyExplosion>> explosions;
    int cachedCoins = 0;
    int cahcedTotalAfterReward = 0;
    bool isCounting = false;
};
