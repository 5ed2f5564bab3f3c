// The picture of a unit: on the unit's object or a child, it shows the player's sprite for a unit of
// the human and the enemy's sprite for a unit of Bot1, following the unit's owner.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteSheet.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

class UnitSprite final : public engine::Component {
public:
    // Bot1 shows the enemy sprite, Human the player's; any other owner, or a missing sprite, leaves
    // the renderer's sprite as it is.
    void SetSprite(PlayerConfig::PlayerId owner);

    static void Fields(engine::FieldList<UnitSprite>& f);

protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    void HandleOwnerChanged(PlayerConfig::PlayerId owner) { SetSprite(owner); }
    engine::SpriteRenderer* Renderer();

    engine::Sprite playerSprite;
    engine::Sprite enemySprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<Unit> unit;
};

}  // namespace Quarn::Kolvane
