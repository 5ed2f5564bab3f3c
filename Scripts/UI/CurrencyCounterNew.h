// The in-game counter of one currency: an icon and the wallet's balance of that currency. It is also
// where the icons of a payment land, and where the payment reaches the wallet: each landing icon
// credits its share (what is still pending divided by the icons still pending), so the last icon
// credits the rest. Payments that overlap share the pending totals; Completed turns true when the
// icons of all of them have landed.
#pragma once
#include <functional>

#include "Base/Runtime/Currency.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/UI/ICurrencyReceiver.h"

namespace Quarn::Kolvane::UI {

class CurrencyCounterNew final : public engine::Component, public ICurrencyReceiver {
public:
    using Currency = Quarn::Base::Runtime::Currency;
    using CurrencyAmount = Quarn::Base::Runtime::CurrencyAmount;

    // The world position of the icon.
    glm::vec3 GetTargetPosition() const override;
    // A payment of `incomingCount` icons is announced: its count and amount join the pending totals.
    void OnStart(const Quarn::Base::Runtime::UI::IResource& resource, int incomingCount) override;
    // One icon has landed: credits its share to the wallet. With nothing pending it logs a warning
    // and changes nothing.
    void OnReceive() override;
    // Runs the callback when set, then sets Completed.
    void OnComplete() override;
    std::function<void()> OnCompleteCallback() const override { return onCompleteCallback; }
    void SetOnCompleteCallback(std::function<void()> callback) override { onCompleteCallback = std::move(callback); }
    bool Completed() const override { return completed; }
    void SetCompleted(bool value) override { completed = value; }

    const Currency* GetCurrency() const override { return currency; }
    // Shows the new balance when the record is of this counter's currency.
    void OnWalletChanged(Quarn::Events::WalletChanged& record);
    void UpdateText(const CurrencyAmount& amount);

    static void Fields(engine::FieldList<CurrencyCounterNew>& f);

protected:
    // The icon shows the currency's icon.
    void Created() override;
    // Listens to the wallet and shows the current balance.
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<engine::Image> icon;
    const Currency* currency = nullptr;
    engine::Ref<engine::Label> amountTxt;
    CurrencyAmount currentIncomingCurrencyAmount;  // only its Amount: what is announced and not yet credited
    int currentIncomingCount = 0;                  // icons announced and not yet landed
    std::function<void()> onCompleteCallback;
    bool completed = false;
};

}  // namespace Quarn::Kolvane::UI
