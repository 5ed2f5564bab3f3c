/*
 * Keeps a sprite renderer in step with the owner of the unit found among its parents. The creation
 * hook finds the unit and subscribes, the start hook applies the owner already set, and later
 * changes arrive through the listener; all of them end in SetSprite.
 */
#include "Scripts/Units/UnitSprite.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Delegate.h"

namespace Quarn::Kolvane {

void UnitSprite::Fields(engine::FieldList<UnitSprite>& f) {
    f("playerSprite", &UnitSprite::playerSprite);
    f("enemySprite", &UnitSprite::enemySprite);
}

void UnitSprite::Created() {
    unit = GetComponentInParent<Unit>(true);
    if (unit) unit->OwnerChanged.AddListener(engine::Bind(this, &UnitSprite::HandleOwnerChanged));
}

void UnitSprite::Started() {
    if (unit) SetSprite(unit->OwnedBy());
}

void UnitSprite::Destroyed() {
    if (unit) unit->OwnerChanged.RemoveListener(engine::Bind(this, &UnitSprite::HandleOwnerChanged));
}

void UnitSprite::SetSprite(PlayerConfig::PlayerId owner) {
    // An owner that is neither of the two gives null, which the check below treats like an empty
    // sprite.
    const engine::Sprite* chosen = owner == PlayerConfig::PlayerId::Bot1    ? &enemySprite
                                   : owner == PlayerConfig::PlayerId::Human ? &playerSprite
                                                                            : nullptr;
    engine::SpriteRenderer* renderer = Renderer();
    if (chosen && *chosen && renderer) renderer->SetSprite(*chosen);
}

engine::SpriteRenderer* UnitSprite::Renderer() {
    // Looked up on first use and kept, so SetSprite also works before the start hook has run.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    return spriteRenderer.Get();
}

}  // namespace Quarn::Kolvane
