// A reward card's prize of one currency: the designer's currency and amount, paid by the ruins when
// the human picks the card.
#pragma once
#include "Base/Runtime/CurrencyAmount.h"
#include "Engine/Assets/FieldList.h"
#include "Scripts/TileEvents/TileEventPrize.h"

namespace Quarn::Base::Runtime {
class Currency;
}

namespace Quarn::Kolvane {

class TileEventPrizeCurrency final : public TileEventPrize {
public:
    Quarn::Base::Runtime::CurrencyAmount GetCurrencyAmount() const { return {currency, amount}; }

    static void Fields(engine::FieldList<TileEventPrizeCurrency>& f);

private:
    const Quarn::Base::Runtime::Currency* currency = nullptr;
    int amount = 0;
};

}  // namespace Quarn::Kolvane
