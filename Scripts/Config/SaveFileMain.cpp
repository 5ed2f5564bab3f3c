/*
 * Changes the save record in memory only; nothing reaches the disk until SaveToDisk is called.
 * Balances are keyed by currency id text and upgrades by unit id.
 */
#include "Scripts/Config/SaveFileMain.h"

#include "Base/Runtime/Math/SaturatingInt.h"

using Quarn::Base::Runtime::Currency;
using Quarn::Base::Runtime::CurrencyAmount;
using Quarn::Base::Runtime::Math::SaturatingAdd;
using Quarn::Base::Runtime::Math::SaturatingToInt;

namespace {
const std::string& KeyOf(const Currency* currency) {
    // Throws before the record is touched, so a missing currency never creates an entry.
    if (!currency) throw engine::MissingReferenceError("The currency amount has no currency");
    return currency->ID().Id();
}
}  // namespace

void SaveFileMain::ClearLevelSave() {
    Data.resources.clear();
    Data.upgradedUnits.clear();
}

CurrencyAmount SaveFileMain::GetCurrencyHolding(const Currency* currency) const {
    const auto it = Data.resources.find(KeyOf(currency));
    return CurrencyAmount(currency, it == Data.resources.end() ? 0 : it->second);
}

void SaveFileMain::AddToCurrency(const CurrencyAmount& amount) {
    // A currency seen for the first time starts at 0 here.
    int& balance = Data.resources[KeyOf(amount.Currency)];
    balance = SaturatingAdd(balance, amount.Amount);
}

bool SaveFileMain::TryWithdraw(const CurrencyAmount& amount) {
    const auto it = Data.resources.find(KeyOf(amount.Currency));
    // Without an entry even a withdrawal of 0 fails, and no entry is created.
    if (it == Data.resources.end() || it->second < amount.Amount) return false;
    // The double keeps a negative amount from overflowing: 2147483647 minus -1 stays at
    // 2147483647.
    it->second = SaturatingToInt(static_cast<double>(it->second) - amount.Amount);
    return true;
}

void SaveFileMain::AddToUpgradedUnits(const Quarn::Kolvane::Unit& originalUnit, const Quarn::Kolvane::Unit& upgradedUnit) {
    Data.upgradedUnits[originalUnit.Id()] = upgradedUnit.Id();
}

std::string SaveFileMain::GetUpgradedUnitId(PlayerConfig::PlayerId playerId, const Quarn::Kolvane::Unit& unit) const {
    // Upgrades apply to the human only; other players get the unit's own id.
    if (playerId == PlayerConfig::PlayerId::Human)
        if (const auto it = Data.upgradedUnits.find(unit.Id()); it != Data.upgradedUnits.end()) return it->second;
    return unit.Id();
}
