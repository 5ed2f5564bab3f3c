#include "Scripts/Units/Unit.h"

namespace Quarn::Kolvane {

Unit* Unit::TechUp(const engine::Prefab<Unit>& unitFab) {
    engine::Transform& t = transform();
    Unit* replacement = engine::Instantiate(unitFab, t.position(), t.rotation(), gameObject().parent());
    engine::Destroy(&gameObject());
    return replacement;
}

}  // namespace Quarn::Kolvane
