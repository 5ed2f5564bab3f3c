// A sample receiver of resource icons: shows a running balance of one currency, crediting each
// landing icon its share of the announced amount. It credits no wallet.
#pragma once
#include <functional>

#include "Base/Runtime/Currency.h"
#include "Base/Runtime/CurrencyAmount.h"
#include "Base/Runtime/UI/IResourceReceiver.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"

namespace Quarn::Base::Test::Samples::UI {

class ResourceReceiverSample : public engine::Component, public Quarn::Base::Runtime::UI::IResourceReceiver {
public:
    glm::vec3 GetTargetPosition() const override;
    void OnStart(const Quarn::Base::Runtime::UI::IResource& resource, int incomingCount) override;
    void OnReceive() override;
    void OnComplete() override {}
    // Not part of the sample: these throw std::logic_error.
    std::function<void()> OnCompleteCallback() const override;
    void SetOnCompleteCallback(std::function<void()> callback) override;
    bool Completed() const override;
    void SetCompleted(bool completed) override;

    const Quarn::Base::Runtime::CurrencyAmount& CurrentBalance() const { return currentBalance; }

    static void Fields(engine::FieldList<ResourceReceiverSample>& f);

protected:
    void Started() override;

private:
    void ShowBalance();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> text;
    const Quarn::Base::Runtime::Currency* currency = nullptr;
    Quarn::Base::Runtime::CurrencyAmount currentBalance;
    int currentIncomingValue = 0;
    int currentIncomingCount = 0;
};

}  // namespace Quarn::Base::Test::Samples::UI
