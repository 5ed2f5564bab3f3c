/*
 * Shows a coin count that follows the particles and then settles on an exact total. RewardCoins
 * starts a burst and stores the promised total, and OnParticleCollision raises the shown count by
 * what has landed. Tick removes finished bursts and, when the last one is gone, sets the total and
 * raises OnCountDone. Bursts may overlap: they share one total and one isCounting flag.
 */
#include "Scripts/UI/CurrencyCounter.h"

#include <string>

#include "Base/Runtime/Math/SaturatingInt.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

using Quarn::Base::Runtime::Math::SaturatingAdd;
using Quarn::Base::Runtime::Math::SaturatingMultiply;

void CurrencyCounter::SetValue(int value) {
    cachedCoins = value;
    if (text) text->SetText(std::to_string(value));
}

void CurrencyCounter::RewardCoins(glm::vec3 position, int coinCount) {
    // Without a template the value is 0; the call below then logs the error and starts nothing.
    const int value = currencyExplosionFab ? currencyExplosionFab->Value() : 0;
    // With 40 shown, 5 coins worth 2 each end on 50.
    RewardCoins(position, coinCount, SaturatingAdd(cachedCoins, SaturatingMultiply(coinCount, value)));
}

void CurrencyCounter::RewardCoins(glm::vec3 position, int coinCount, int endTotalAmount) {
    if (!currencyExplosionFab) {
        engine::Log::Error("The coin counter '" + gameObject().name() + "' has no burst template");
        return;
    }
    // A reward that joins a running count doesn't raise the start event again.
    if (!isCounting) OnCountStart.Invoke();
    isCounting = true;
    engine::SceneObject* parent = gameObject().parent();
    CurrencyExplosion* burst = engine::Instantiate(currencyExplosionFab, position, engine::Identity(), parent);
    burst->Init(coinCount);
    explosions.emplace_back(burst);
    cahcedTotalAfterReward = endTotalAmount;
}

void CurrencyCounter::OnParticleCollision(engine::SceneObject& other) {
    const auto* burst = other.GetComponent<CurrencyExplosion>();
    if (!burst) return;
    // Three hits by coins worth 5 add 15.
    const int coins = SaturatingMultiply(burst->GetCollisionEvents(gameObject()), burst->Value());
    SetValue(SaturatingAdd(cachedCoins, coins));
}

void CurrencyCounter::Tick() {
    // Keeps idle frames from reaching the completion steps below.
    if (explosions.empty()) return;
    std::erase_if(explosions, [](const engine::Ref<CurrencyExplosion>& burst) {
        // A burst destroyed elsewhere reads as missing and is dropped too, so it can't hold the
        // count open.
        if (burst && !burst->Done()) return false;
        if (burst) engine::Destroy(&burst->gameObject());
        return true;
    });
    if (!explosions.empty()) return;
    // Makes up for particles that missed the collider: 47 counted of a promised 50 becomes 50.
    SetValue(cahcedTotalAfterReward);
    isCounting = false;
    OnCountDone.Invoke();
}

void CurrencyCounter::Disabled() {
    for (const engine::Ref<CurrencyExplosion>& burst : explosions)
        if (burst) engine::Destroy(&burst->gameObject());
    explosions.clear();
}

void CurrencyCounter::Fields(engine::FieldList<CurrencyCounter>& f) {
    f("text", &CurrencyCounter::text)("collider", &CurrencyCounter::collider);
    f("currencyExplosionFab", &CurrencyCounter::currencyExplosionFab);
}
