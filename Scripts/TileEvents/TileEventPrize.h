// The prize of a ruins reward card: an empty base component on the card's own object. A card pays its
// prize only when the prize is one that names an amount (TileEventPrizeCurrency).
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class TileEventPrize : public engine::Component {
public:
    static void Fields(engine::FieldList<TileEventPrize>& f);
};

}  // namespace Quarn::Kolvane
