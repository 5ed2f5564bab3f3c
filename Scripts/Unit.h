// A soldier on the board, made from a unit template. For now only its type id, which templates set
// and the save record's upgrades are keyed by.
#pragma once
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class Unit : public engine::Component {
public:
    // The unit type id: "sword", "sword_up", "bow", "rifle", "cyclops", "cyclops_sleep".
    const std::string& Id() const { return id; }

    static void Fields(engine::FieldList<Unit>& f) { f("id", &Unit::id); }

private:
    std::string id;
};

}  // namespace Quarn::Kolvane
ENGINE_COMPONENT(Quarn::Kolvane::Unit)
