/*
 * Turns one unit choice into a recruit per human turn. OnAcquired waits for the pick and stores it
 * in unitPrefab; until then OnTurnStarted does nothing, so the stored prefab is the switch between
 * the two. Spawn then finds a surface point and creates the unit under the level that OnStart
 * found.
 */
#include "Scripts/TileEvents/TileEventHamlet.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/PrefabField.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Config/UpgradedUnit.h"
#include "Scripts/TileEvents/ChoiceOverlay.h"
#include "Scripts/UI/TileEventHamletOverlay.h"

namespace Quarn::Kolvane {

using UI::TileEventHamletOverlay;

void TileEventHamlet::Fields(engine::FieldList<TileEventHamlet>& f) {
    f.Base<TileEvent>();
    f("playerSprite", &TileEventHamlet::playerSprite);
}

void TileEventHamlet::OnStart() { level = GetComponentInParent<Level>(); }

engine::Task<> TileEventHamlet::OnAcquired(PlayerConfig* playerConfig, Level*) {
    if (!IsHuman(playerConfig)) co_return;
    if (engine::SpriteRenderer* sprite = Sprite()) sprite->SetSprite(playerSprite);
    TileEventHamletOverlay* overlay = ShowChoice<TileEventHamletOverlay>();
    // The hamlet may be destroyed while the human is choosing, so a Ref taken before the wait
    // tells whether its members may still be touched afterwards.
    const engine::Ref<TileEventHamlet> self(this);
    engine::Prefab<Unit> picked = co_await overlay->PickUnitType();
    if (!self) co_return;
    unitPrefab = picked;
    HideChoice<TileEventHamletOverlay>();
}

void TileEventHamlet::OnTurnStarted(PlayerConfig* playerConfig) {
    if (!IsHuman(playerConfig) || !unitPrefab) return;
    engine::Log::Info("HAMLET spawn " + unitPrefab->gameObject().name());
    const glm::vec2 direction = engine::Random::OnUnitCircle();
    const float radius = engine::Random::Range(MinSpawnRadius, MaxSpawnRadius);
    // The circle's y becomes the world's z, which keeps the offset in the ground plane: direction
    // (0.6, 0.8) with radius 0.4 gives (0.24, 0, 0.32).
    Spawn(*playerConfig, transform().position() + glm::vec3(direction.x, 0.f, direction.y) * radius);
    Blink();
}

void TileEventHamlet::Spawn(const PlayerConfig& playerConfig, glm::vec3 target) const {
    engine::NavMeshHit hit;
    // A failed search leaves before the level is tested, so it makes no unit and throws nothing;
    // the caller still blinks.
    if (!engine::Navigation::SamplePosition(target, hit, SpawnSearchDistance)) return;
    if (!level) throw engine::MissingReferenceError(gameObject().name() + ": a hamlet recruits only inside a level");
    Unit* unit = engine::Instantiate(UpgradedUnitTemplate(playerConfig.Id(), unitPrefab), hit.position,
                                     glm::quat(1.f, 0.f, 0.f, 0.f), &level->gameObject());
    unit->TrySetOwner(Tile()->OwnedBy());
}

}  // namespace Quarn::Kolvane
