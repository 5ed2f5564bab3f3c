// The wallet: the one place that reads and changes currency balances. It keeps none of its own and
// works on the save record's balances; every change raises WalletChanged with the new balance.
#pragma once
#include "Base/Runtime/Currency.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/Singleton.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Kolvane {

class EconomyManager final : public Quarn::Base::Singleton<EconomyManager> {
public:
    using Currency = Quarn::Base::Runtime::Currency;
    using CurrencyAmount = Quarn::Base::Runtime::CurrencyAmount;

    const Currency* Gold() const { return gold; }
    const Currency* Science() const { return science; }
    const Currency* Token() const { return token; }

    // The currency with its balance (0 when it was never credited).
    CurrencyAmount Get(const Currency* currency) const;
    // Adds to the balance (saturating at the 32-bit range), then raises WalletChanged.
    void Add(const CurrencyAmount& currencyAmount);
    void Add(const Currency* currency, int amount) { Add(CurrencyAmount(currency, amount)); }
    // Withdraws when the balance covers the amount, then raises WalletChanged; a failure raises nothing.
    // The second argument has no effect.
    bool TrySpend(const CurrencyAmount& currencyAmount, bool showInsufficientFunds);
    void SpendAll(const Currency* currency) { TrySpend(Get(currency), false); }
    bool CanAfford(const CurrencyAmount& price) const { return Get(price.Currency).Amount >= price.Amount; }
    bool CanAfford(const Currency* currency, int price) const { return CanAfford(CurrencyAmount(currency, price)); }
    // 100 tokens.
    CurrencyAmount GetTokens() const { return CurrencyAmount(token, 100); }

    static void Fields(engine::FieldList<EconomyManager>& f);

private:
    const Currency* gold = nullptr;
    const Currency* science = nullptr;
    const Currency* token = nullptr;
};

}  // namespace Quarn::Kolvane
