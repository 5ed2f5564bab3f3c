/*
 * Passes each wallet operation to the main save slot, then announces changes on the event bus. The
 * balance in an event is read back after the change, so listeners get the stored value.
 */
#include "Scripts/Config/EconomyManager.h"

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/Math/SaturatingInt.h"
#include "Engine/Assets/Fields.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Events/GameEvents.h"

namespace Quarn::Kolvane {
namespace {
SaveFileMain& Slot() {
    SaveManager* manager = SaveManager::Instance();
    // Both the manager and its slot must exist before the first wallet call; otherwise it throws.
    if (!manager || !manager->Main()) throw engine::MissingReferenceError("The wallet needs a save manager that has started");
    return *manager->Main();
}
}  // namespace

void EconomyManager::Fields(engine::FieldList<EconomyManager>& f) {
    f("gold", &EconomyManager::gold);
    f("science", &EconomyManager::science);
    f("token", &EconomyManager::token);
}

EconomyManager::CurrencyAmount EconomyManager::Get(const Currency* currency) const {
    return Slot().GetCurrencyHolding(currency);
}

void EconomyManager::Add(const CurrencyAmount& currencyAmount) {
    Slot().AddToCurrency(currencyAmount);
    // Near the 32-bit limit the stored balance may rise by less than the amount, which the event
    // still reports as asked.
    const int balance = Get(currencyAmount.Currency).Amount;
    Events::CentralBus::Raise(Events::WalletChanged(currencyAmount.Currency, balance, currencyAmount.Amount));
}

bool EconomyManager::TrySpend(const CurrencyAmount& currencyAmount, bool /*showInsufficientFunds*/) {
    if (!Slot().TryWithdraw(currencyAmount)) return false;
    const int balance = Get(currencyAmount.Currency).Amount;
    // Negating as a double avoids overflow: -2147483648 becomes 2147483647.
    const int delta = Base::Runtime::Math::SaturatingToInt(-static_cast<double>(currencyAmount.Amount));
    Events::CentralBus::Raise(Events::WalletChanged(currencyAmount.Currency, balance, delta));
    return true;
}

}  // namespace Quarn::Kolvane
