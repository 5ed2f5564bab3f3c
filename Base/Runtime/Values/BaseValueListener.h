// A component that follows a shared value asset of class D while it is enabled and forwards every set
// of the value to its designer-wired responses (onValueChanged). Enabling does not push the current
// value: the responses first run at the next set.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Quarn::Base {

template <class T, class D>
class BaseValueListener : public engine::Component {
public:
    // The followed asset's value; throws engine::MissingReferenceError when no asset is assigned.
    const T& CurrentValue() const {
        if (!value) throw engine::MissingReferenceError("The value listener has no value asset");
        return value->Value();
    }

    void OnValueChanged(T newValue) { onValueChanged.Invoke(newValue); }

    engine::Event<T> onValueChanged;

    template <class Self>
    static void Fields(engine::FieldList<Self>& f) {
        f("value", &BaseValueListener::value);
        f("onValueChanged", &BaseValueListener::onValueChanged);
    }

protected:
    void Enabled() override {
        if (value) value->AddListener(engine::Bind(this, &BaseValueListener::OnValueChanged));
    }
    void Disabled() override {
        if (value) value->RemoveListener(engine::Bind(this, &BaseValueListener::OnValueChanged));
    }

private:
    D* value = nullptr;
};

}  // namespace Quarn::Base
