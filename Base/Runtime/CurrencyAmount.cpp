/*
 * Names the fields of a currency amount and turns it into a display resource, checking the
 * currency pointer before reading the icon and colour through it.
 */
#include "Base/Runtime/CurrencyAmount.h"

#include "Base/Runtime/Currency.h"
#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Runtime {

void CurrencyAmount::Fields(engine::FieldList<CurrencyAmount>& f) {
    f("Currency", &CurrencyAmount::Currency);
    f("Amount", &CurrencyAmount::Amount);
}

UI::ResourceConfig CurrencyAmount::GetResourceConfig() const {
    if (!Currency) throw engine::MissingReferenceError("The currency amount has no currency");
    return UI::ResourceConfig(Currency->Icon(), Currency->BackgroundColor(), Amount);
}

}  // namespace Quarn::Base::Runtime
