// The bar above a fighting unit: a fill that drops at once to the unit's health fraction and a
// trailing fill behind it that follows at a speed growing with the gap. Both clip their fill from the
// right by their material's "_ClipUvRight" (0 shows the whole fill, 1 none of it).
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"

namespace Quarn::Kolvane {

class UnitCombatBehavior;

class HealthBar final : public engine::Component {
public:
    // Speed factor of the trailing fill.
    static constexpr float AnimationSpeed = 10.f;

    // Shows or hides the bar and sets both fills to the owner's health.
    void Init(const UnitCombatBehavior& owner, bool showHealthBar);
    // Shows the bar, drops the fill at once and lets the trailing fill follow; hides the bar once the
    // owner is dead.
    void ShowDamageEffect();
    // Sets both fills at once.
    void ShowHealEffect();

    static void Fields(engine::FieldList<HealthBar>& f);

protected:
    void Tick() override;

private:
    // 1 − health / max health of the owner.
    float Goal() const;
    static void SetClip(const engine::Ref<engine::Renderer>& renderer, float value);

    engine::Ref<engine::Renderer> healthFillRenderer;
    engine::Ref<engine::Renderer> healthClipRenderer;
    engine::Ref<const UnitCombatBehavior> owner;
    bool healthBarIsAnimating = false;
};

}  // namespace Quarn::Kolvane
