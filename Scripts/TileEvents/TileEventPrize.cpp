/*
 * Registers no fields, because the base prize holds no data.
 */
#include "Scripts/TileEvents/TileEventPrize.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane {

void TileEventPrize::Fields(engine::FieldList<TileEventPrize>&) {}

}  // namespace Quarn::Kolvane
