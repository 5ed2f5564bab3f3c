/*
 * Turns the owner's health into the clip values of two fills. Damage moves the front fill at once
 * and sets a flag, on which Tick moves the trailing fill to the same goal; healing sets both
 * together.
 */
#include "Scripts/Units/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Units/UnitCombatBehavior.h"

namespace Quarn::Kolvane {

namespace {
constexpr const char* kClip = "_ClipUvRight";
}

void HealthBar::Fields(engine::FieldList<HealthBar>& f) {
    f("healthFillRenderer", &HealthBar::healthFillRenderer);
    f("healthClipRenderer", &HealthBar::healthClipRenderer);
}

void HealthBar::Init(const UnitCombatBehavior& barOwner, bool showHealthBar) {
    gameObject().SetActive(showHealthBar);
    // The owner is set before the fills, because Goal reads it and returns 1, an empty bar,
    // without one.
    owner = &barOwner;
    ShowHealEffect();
}

void HealthBar::ShowDamageEffect() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    SetClip(healthFillRenderer, Goal());
    if (!owner || !owner->IsAlive()) {
        gameObject().SetActive(false);
        return;
    }
    healthBarIsAnimating = true;
}

void HealthBar::ShowHealEffect() {
    SetClip(healthFillRenderer, Goal());
    SetClip(healthClipRenderer, Goal());
}

void HealthBar::Tick() {
    if (!healthBarIsAnimating || !healthClipRenderer) return;
    const float goal = Goal();
    const float current = healthClipRenderer->material().GetFloat(kClip);
    const float gap = std::abs(goal - current);
    // Exact equality is reached because the last move writes the goal itself, not a sum near it.
    if (gap == 0.f) {
        healthBarIsAnimating = false;
        return;
    }
    // A gap of 0.4 closes at 4 per second, 0.8 at the capped 5, and 0.02 at the minimum 0.5, so
    // the end is not approached ever more slowly.
    const float step = gap < 0.05f ? 0.05f : std::min(gap, 0.5f);
    const float move = step * engine::Time::deltaTime() * AnimationSpeed;
    SetClip(healthClipRenderer, gap <= move ? goal : current + std::copysign(move, goal - current));
}

float HealthBar::Goal() const {
    if (!owner || owner->MaxHealth() <= 0.f) return 1.f;
    return 1.f - owner->CurrentHealth() / owner->MaxHealth();
}

void HealthBar::SetClip(const engine::Ref<engine::Renderer>& renderer, float value) {
    if (renderer) renderer->material().SetFloat(kClip, value);
}

}  // namespace Quarn::Kolvane
