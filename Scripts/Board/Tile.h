// One hexagonal tile of a level: its start and current owner, its coordinate, its six border walls
// in direction order, and the markers that show its state (owner plate, move hint, claim arrow,
// fight marker). It keeps the feature attached to it and the neutral units standing on it.
#pragma once
#include <span>
#include <vector>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/HexCoord.h"
#include "Scripts/Flow/PlayerAgent.h"
#include "Scripts/Config/PlayerDB.h"
#include "Scripts/Board/TileEnemyClaim.h"
#include "Scripts/TileEvents/TileEvent.h"
#include "Scripts/Units/Unit.h"
#include "Scripts/Board/Wall.h"

namespace Quarn::Kolvane {

class Tile final : public engine::Component {
public:
    static constexpr float HorizontalSpace = 1.5f;  // x distance between neighbouring columns
    static constexpr float VerticalSpace = 1.6f;    // z distance between neighbouring cells of a column

    PlayerConfig::PlayerId StartOwner() const { return startOwner; }
    PlayerConfig::PlayerId OwnedBy() const { return ownedBy; }
    const HexCoord& Coord() const { return coord; }
    // Also names the object "Tile " followed by the coordinate's text.
    void SetCoord(const HexCoord& value);
    TileEvent* TileObject() const { return tileObject.Get(); }

    // The owner's player id (None without an owner), shown on the owner plate.
    void SetOwner(const PlayerAgent* owner);
    // Shows the owner plate in the config's tile material, or hides it without a config.
    void ShowOwner(const PlayerConfig* config);
    // Wall i follows walls[i] for every index both have; the other walls keep their state.
    void SetWalls(std::span<const bool> walls);
    // An index outside the walls is ignored.
    void SetWallActive(int index, bool active);
    void HideAllWalls();
    void SetPointOfInterest(bool isVisible);
    void ShowEnemyClaim(const Tile& fromTile);
    void HideEnemyClaim();
    void ShowFight();
    void SetTileObject(TileEvent* feature) { tileObject = feature; }
    // No duplicate check: each neutral unit registers once, when it starts.
    void AddFreeUnit(Unit* unit) { freeUnits.emplace_back(unit); }
    // The registered units in the order added; the list is empty afterwards.
    std::vector<engine::Ref<Unit>> TakeAllFreeUnits();
    // The plate grows from nothing and the walls rise into place (0.2 s of game time).
    engine::Task<> PlayWallsEnter();

    int WallCount() const { return static_cast<int>(clockwiseWalls.size()); }
    bool IsWallActive(int index) const;

    static void Fields(engine::FieldList<Tile>& f);

protected:
    void Created() override;
    void Enabled() override;

private:
    static void SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool active);

    PlayerConfig::PlayerId startOwner = PlayerConfig::PlayerId::None;
    engine::Ref<engine::MeshRenderer> tileOwnerRenderer;
    engine::Ref<engine::SceneObject> pointOfInterest;
    engine::Ref<TileEnemyClaim> enemyClaim;
    engine::Ref<engine::SceneObject> fight;
    std::vector<engine::Ref<Wall>> clockwiseWalls;
    ::PlayerDB* playerDB = nullptr;

    PlayerConfig::PlayerId ownedBy = PlayerConfig::PlayerId::None;
    HexCoord coord;
    engine::Ref<TileEvent> tileObject;
    std::vector<engine::Ref<Unit>> freeUnits;
};

}  // namespace Quarn::Kolvane
