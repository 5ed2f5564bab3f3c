// The hamlet: when the human takes its unowned tile, the human picks archers or swordsmen on the
// hamlet overlay and the hamlet takes on the human's look; from then on each of the human's turn
// starts makes one unit of the picked type (as upgraded by the human's tech-ups) next to it, on the
// navigation surface, for the owner of its tile. A computer player's capture changes nothing.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteSheet.h"
#include "Scripts/TileEvents/TileEvent.h"
#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

class TileEventHamlet final : public TileEvent {
public:
    // Spawn points lie this far from the hamlet in the ground plane before they are put on the surface.
    static constexpr float MinSpawnRadius = 0.375f;
    static constexpr float MaxSpawnRadius = 0.42f;
    // How far from the spawn point the navigation surface is searched.
    static constexpr float SpawnSearchDistance = 100.f;

    // The unit choice; completes after the human's pick, at once for anyone else.
    engine::Task<> OnAcquired(PlayerConfig* playerConfig, Level* level) override;
    // For the human, once a type is picked: one new unit near the hamlet, then a blink.
    void OnTurnStarted(PlayerConfig* playerConfig) override;
    // The picked type; empty until the human has picked.
    const engine::Prefab<Unit>& UnitPrefab() const { return unitPrefab; }

    static void Fields(engine::FieldList<TileEventHamlet>& f);

protected:
    // Takes the nearest level on the hamlet's object or its parents.
    void OnStart() override;

private:
    // A unit of the player's upgrade of the picked type at the surface point nearest to `target`,
    // under the level, for the tile's owner; none when the surface has no point within reach.
    void Spawn(const PlayerConfig& playerConfig, glm::vec3 target) const;

    engine::Sprite playerSprite;
    engine::Prefab<Unit> unitPrefab;
    engine::Ref<Level> level;
};

}  // namespace Quarn::Kolvane
