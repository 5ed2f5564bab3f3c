// The game's save slot: the level number, each currency's balance (keyed by the currency's id text,
// saturating at the 32-bit range) and the unit upgrades recorded by tech-ups.
#pragma once
#include <string>

#include "Base/Runtime/Currency.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Config/SaveDataMain.h"
#include "Scripts/Config/SaveFile.h"
#include "Scripts/Units/Unit.h"

class SaveFileMain final : public SaveFile<SaveDataMain> {
public:
    explicit SaveFileMain(std::string id) : SaveFile(std::move(id)) {}

    int Level() const { return Data.Level; }
    void SetLevel(int level) { Data.Level = level; }

    // Empties the balances and the upgrades; the level stays.
    void ClearLevelSave();

    // The currency with its balance; 0 when it has no entry.
    Quarn::Base::Runtime::CurrencyAmount GetCurrencyHolding(const Quarn::Base::Runtime::Currency* currency) const;
    // Adds the amount to the balance, creating the entry when there is none.
    void AddToCurrency(const Quarn::Base::Runtime::CurrencyAmount& amount);
    // Takes the amount when the currency has an entry of at least that much; otherwise changes nothing.
    bool TryWithdraw(const Quarn::Base::Runtime::CurrencyAmount& amount);

    // Records that `upgradedUnit` replaces `originalUnit`, replacing an earlier record.
    void AddToUpgradedUnits(const Quarn::Kolvane::Unit& originalUnit, const Quarn::Kolvane::Unit& upgradedUnit);
    // The human's upgrade of the unit's id (one step only), or the unit's own id.
    std::string GetUpgradedUnitId(PlayerConfig::PlayerId playerId, const Quarn::Kolvane::Unit& unit) const;
};
