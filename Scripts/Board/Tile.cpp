/*
 * Keeps a tile's recorded owner and its visible parts in step. Created sets the starting look from
 * the asset fields, and later calls mostly switch the plate, walls and markers on or off.
 * References that may be unassigned are tested before use, so a tile without some part simply
 * shows less.
 */
#include "Scripts/Board/Tile.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Taps/Selectable.h"
#include "Engine/Tween/Tweens.h"

namespace Quarn::Kolvane {

namespace {
// Local height from which the walls rise; they end at 0.
constexpr float kWallsDownY = -0.38f;
}

void Tile::Fields(engine::FieldList<Tile>& f) {
    f("startOwner", &Tile::startOwner);
    f("tileOwnerRenderer", &Tile::tileOwnerRenderer);
    f("pointOfInterest", &Tile::pointOfInterest);
    f("enemyClaim", &Tile::enemyClaim);
    f("fight", &Tile::fight);
    f("clockwiseWalls", &Tile::clockwiseWalls);
    f("playerDB", &Tile::playerDB);
}

void Tile::Created() {
    // A template that already carries a Selectable keeps its own instead of getting a second one.
    if (!GetComponent<engine::Selectable>()) gameObject().AddComponent<engine::Selectable>();
    SetPointOfInterest(false);
    ownedBy = startOwner;
    // Templates carry no editing preview: the plate is brought in step with the start owner here.
    if (playerDB) {
        PlayerConfig* config = nullptr;
        // The result can be ignored: a failed lookup leaves config null, and ShowOwner then hides
        // the plate.
        playerDB->TryGetConfig(startOwner, config);
        ShowOwner(config);
    }
}

void Tile::Enabled() { SetObjectActive(fight, false); }

void Tile::SetCoord(const HexCoord& value) {
    coord = value;
    gameObject().SetName("Tile " + coord.ToString());
}

void Tile::SetOwner(const PlayerAgent* owner) {
    const PlayerConfig* config = owner ? owner->Config() : nullptr;
    // An owner without a config counts as None, so the id and the hidden plate agree.
    ownedBy = config ? config->Id() : PlayerConfig::PlayerId::None;
    ShowOwner(config);
}

void Tile::ShowOwner(const PlayerConfig* config) {
    if (!tileOwnerRenderer) return;
    tileOwnerRenderer->gameObject().SetActive(config != nullptr);
    if (config) tileOwnerRenderer->SetSharedMaterial(config->TileMaterial());
}

void Tile::SetWalls(std::span<const bool> walls) {
    // The shorter list sets the limit: four flags on six walls set walls 0 to 3 and leave 4 and 5
    // alone.
    for (std::size_t i = 0; i < walls.size() && i < clockwiseWalls.size(); ++i)
        SetWallActive(static_cast<int>(i), walls[i]);
}

void Tile::SetWallActive(int index, bool active) {
    if (index < 0 || index >= WallCount()) return;
    if (Wall* wall = clockwiseWalls[static_cast<std::size_t>(index)].Get()) wall->gameObject().SetActive(active);
}

bool Tile::IsWallActive(int index) const {
    if (index < 0 || index >= WallCount()) return false;
    const Wall* wall = clockwiseWalls[static_cast<std::size_t>(index)].Get();
    // An unassigned wall counts as inactive.
    return wall && wall->gameObject().activeSelf();
}

void Tile::HideAllWalls() {
    for (int i = 0; i < WallCount(); ++i) SetWallActive(i, false);
}

void Tile::SetPointOfInterest(bool isVisible) { SetObjectActive(pointOfInterest, isVisible); }

void Tile::ShowEnemyClaim(const Tile& fromTile) {
    if (!enemyClaim) return;
    enemyClaim->gameObject().SetActive(true);
    enemyClaim->SetRotation(fromTile);
}

void Tile::HideEnemyClaim() {
    if (enemyClaim) enemyClaim->gameObject().SetActive(false);
}

void Tile::ShowFight() { SetObjectActive(fight, true); }

// Hands the list over and leaves an empty one, so no unit is taken twice unless it is added again.
std::vector<engine::Ref<Unit>> Tile::TakeAllFreeUnits() { return std::exchange(freeUnits, {}); }

engine::Task<> Tile::PlayWallsEnter() {
    engine::Sequence rise = engine::tween::NewSequence();
    if (tileOwnerRenderer) {
        engine::Transform& plate = tileOwnerRenderer->transform();
        // The plate must be at zero before its tween is built, as the tween names only the end
        // scale.
        plate.SetLocalScale(glm::vec3(0.f));
        rise.Join(engine::tween::Scale(plate, glm::vec3(1.f), 0.08f).Ease(engine::Ease::OutSine));
    }
    // The wall references are captured by copy because the tween calls this after the current
    // step. Each call also sets local x and z to 0.
    auto placeWalls = [walls = clockwiseWalls](float y) {
        for (const engine::Ref<Wall>& wall : walls)
            if (wall) wall->transform().SetLocalPosition(glm::vec3(0.f, y, 0.f));
    };
    // Lowers the walls at once, so they are not seen at full height before the first tween update.
    placeWalls(kWallsDownY);
    // Joined steps run side by side: the plate is done after 0.08 s, the walls after 0.2 s.
    rise.Join(engine::tween::Value(kWallsDownY, 0.f, 0.2f, placeWalls).LinkTo(*this));
    rise.LinkTo(*this);
    co_await rise;
}

void Tile::SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace Quarn::Kolvane
