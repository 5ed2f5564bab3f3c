/*
 * Registers the base prize's fields, then the currency and amount that GetCurrencyAmount joins
 * into one payment.
 */
#include "Scripts/TileEvents/TileEventPrizeCurrency.h"

#include "Base/Runtime/Currency.h"
#include "Engine/Assets/Fields.h"

namespace Quarn::Kolvane {

void TileEventPrizeCurrency::Fields(engine::FieldList<TileEventPrizeCurrency>& f) {
    f.Base<TileEventPrize>();
    f("currency", &TileEventPrizeCurrency::currency);
    f("amount", &TileEventPrizeCurrency::amount);
}

}  // namespace Quarn::Kolvane
