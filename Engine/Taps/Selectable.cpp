/*
 * Exposes the two selection events as named fields; the selected flag is not among them.
 */
#include "Engine/Taps/Selectable.h"

#include "Engine/Assets/Fields.h"

namespace engine {

void Selectable::Fields(FieldList<Selectable>& f) {
    f("onSelected", &Selectable::onSelected_);
    f("onDeselected", &Selectable::onDeselected_);
}

}  // namespace engine
