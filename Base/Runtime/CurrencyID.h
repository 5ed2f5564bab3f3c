// The id of a currency; its text keys the currency's balance in the save record.
#pragma once
#include "Base/Runtime/QuarnId.h"

namespace Quarn::Base::Runtime {

class Currency;

class CurrencyID : public QuarnId<Currency> {
public:
    CurrencyID() = default;
};

}  // namespace Quarn::Base::Runtime

template <>
struct std::hash<Quarn::Base::Runtime::CurrencyID> : Quarn::Base::QuarnIdHash {};
