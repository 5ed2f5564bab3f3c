/*
 * Pays an announced amount into the wallet in shares, one for each landing icon, and shows the
 * balance. OnStart adds to the pending count and amount, each OnReceive moves one share to the
 * wallet, and the icon that brings the count to zero calls OnComplete. The text isn't changed by
 * the landing itself: it follows WalletChanged, which is heard only between Enabled and Disabled.
 */
#include "Scripts/UI/CurrencyCounterNew.h"

#include <string>

#include "Base/Runtime/CentralBus.h"
#include "Base/Runtime/Math/SaturatingInt.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Config/EconomyManager.h"

namespace Quarn::Kolvane::UI {

using Quarn::Base::Runtime::Math::SaturatingAdd;
using Quarn::Events::CentralBus;
using Quarn::Events::WalletChanged;

glm::vec3 CurrencyCounterNew::GetTargetPosition() const {
    return icon ? icon->transform().position() : transform().position();
}

void CurrencyCounterNew::OnStart(const Quarn::Base::Runtime::UI::IResource& resource, int incomingCount) {
    currentIncomingCount = SaturatingAdd(currentIncomingCount, incomingCount);
    currentIncomingCurrencyAmount.Amount =
        SaturatingAdd(currentIncomingCurrencyAmount.Amount, resource.GetResourceConfig().Amount);
    // A new payment reopens a counter that had completed.
    completed = false;
}

void CurrencyCounterNew::OnReceive() {
    int& pendingAmount = currentIncomingCurrencyAmount.Amount;
    // Also keeps the division below from a zero count.
    if (currentIncomingCount < 1 || pendingAmount <= 0) {
        engine::Log::Warning("inc count: " + std::to_string(currentIncomingCount) +
                             " inc value: " + std::to_string(pendingAmount));
        return;
    }
    // Dividing what is left by the icons left loses nothing to rounding: 10 over 3 icons pays 10/3
    // = 3, then 7/2 = 3, then 4/1 = 4. An amount below the icon count gives early shares of 0: 2
    // over 3 icons pays 0, 1, 1.
    const int share = pendingAmount / currentIncomingCount;
    // Without a wallet the share still leaves the pending amount, so the count runs down and
    // completes.
    if (EconomyManager* wallet = EconomyManager::Instance()) wallet->Add(currency, share);
    pendingAmount -= share;
    --currentIncomingCount;
    if (currentIncomingCount == 0) OnComplete();
}

void CurrencyCounterNew::OnComplete() {
    // The callback runs while Completed still has its old value.
    if (onCompleteCallback) onCompleteCallback();
    completed = true;
}

void CurrencyCounterNew::OnWalletChanged(WalletChanged& record) {
    if (record.Currency == currency) UpdateText(CurrencyAmount(record.Currency, record.Amount));
}

void CurrencyCounterNew::UpdateText(const CurrencyAmount& amount) {
    if (amountTxt) amountTxt->SetText(std::to_string(amount.Amount));
}

void CurrencyCounterNew::Created() {
    if (icon && currency) icon->SetSprite(currency->Icon());
}

void CurrencyCounterNew::Enabled() {
    CentralBus::Subscribe<WalletChanged>(engine::Bind(this, &CurrencyCounterNew::OnWalletChanged));
    // The event reports only changes, so the balance is read once here; this also catches up on
    // changes made while disabled.
    if (const EconomyManager* wallet = EconomyManager::Instance()) UpdateText(wallet->Get(currency));
}

void CurrencyCounterNew::Disabled() {
    CentralBus::Unsubscribe<WalletChanged>(engine::Bind(this, &CurrencyCounterNew::OnWalletChanged));
}

void CurrencyCounterNew::Fields(engine::FieldList<CurrencyCounterNew>& f) {
    f("icon", &CurrencyCounterNew::icon)("currency", &CurrencyCounterNew::currency);
    f("amountTxt", &CurrencyCounterNew::amountTxt);
}

}  // namespace Quarn::Kolvane::UI
