#include "Scripts/Units/Unit.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane {

void Unit::Fields(engine::FieldList<Unit>& f) { f("id", &Unit::id); }

Unit* Unit::TechUp(const engine::Prefab<Unit>& unitFab) {
    engine::Transform& t = transform();
    Unit* replacement = engine::Instantiate(unitFab, t.position(), t.rotation(), gameObject().parent());
    engine::Destroy(&gameObject());
    return replacement;
}

}  // namespace Quarn::Kolvane
