// A soldier on the board, made from a unit template. For now its type id, which templates set and
// the save record's upgrades are keyed by, its owner and its replacement by an upgraded template.
#pragma once
#include <string>

#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Component.h"
#include "Scripts/Config/PlayerConfig.h"

namespace Quarn::Kolvane {

class Unit : public engine::Component {
public:
    // The unit type id: "sword", "sword_up", "bow", "rifle", "cyclops", "cyclops_sleep".
    const std::string& Id() const { return id; }

    PlayerConfig::PlayerId OwnedBy() const { return ownedBy; }
    void SetOwner(PlayerConfig::PlayerId owner) { ownedBy = owner; }

    // Replaces this unit by a new one from `unitFab` at the same position, rotation and parent, and
    // destroys this one (at the end of the frame). Returns the new unit.
    Unit* TechUp(const engine::Prefab<Unit>& unitFab);

    static void Fields(engine::FieldList<Unit>& f);

private:
    std::string id;
    PlayerConfig::PlayerId ownedBy = PlayerConfig::PlayerId::None;
};

}  // namespace Quarn::Kolvane
