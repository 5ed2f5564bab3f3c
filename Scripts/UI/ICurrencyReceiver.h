// A resource receiver that stands for one currency on screen (the in-game counters): the in-game
// panel gives a payment the receiver whose currency is the payment's.
#pragma once
#include "Base/Runtime/UI/IResourceReceiver.h"

namespace Quarn::Base::Runtime {
class Currency;
}

namespace Quarn::Kolvane::UI {

class ICurrencyReceiver : public Quarn::Base::Runtime::UI::IResourceReceiver {
public:
    virtual const Quarn::Base::Runtime::Currency* GetCurrency() const = 0;

protected:
    ICurrencyReceiver() = default;
    ICurrencyReceiver(const ICurrencyReceiver&) = default;
    ICurrencyReceiver& operator=(const ICurrencyReceiver&) = default;
    ~ICurrencyReceiver() = default;
};

}  // namespace Quarn::Kolvane::UI
