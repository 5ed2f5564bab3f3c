// A whole amount of one currency: what travels with every payment, reward and wallet change.
#pragma once
#include "Base/Runtime/IResource.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Base::Runtime {

class Currency;

struct CurrencyAmount final : UI::IResource {
    CurrencyAmount() = default;
    CurrencyAmount(const Quarn::Base::Runtime::Currency* currency, int amount) : Currency(currency), Amount(amount) {}

    // The currency's icon and colour, this amount and an all-zero transform. Throws
    // engine::MissingReferenceError when no currency is set.
    UI::ResourceConfig GetResourceConfig() const override;

    const Quarn::Base::Runtime::Currency* Currency = nullptr;
    int Amount = 0;

    static void Fields(engine::FieldList<CurrencyAmount>& f);
};

}  // namespace Quarn::Base::Runtime
