// A shared value asset: a designer-made data asset holding one value of type T that every referrer
// sees. Each set raises the change event (also when the value does not change); SetSilently does not.
//   {"type": "Quarn.Base.FloatValue", "value": 1.5}
#pragma once
#include <utility>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Event.h"

namespace Quarn::Base {

template <class T>
class BaseValue : public engine::Asset {
public:
    using Callback = engine::Delegate<void(T)>;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        hasBeenSet = true;
        InvokeChangeEvent();
    }
    void SetSilently(T newValue) {
        hasBeenSet = true;
        value = std::move(newValue);
    }
    // False when loaded; true after the first set of either kind.
    bool HasBeenSet() const { return hasBeenSet; }

    // Adding the same callback twice registers it twice.
    void AddListener(Callback callback) { changeEvent.AddListener(std::move(callback)); }
    // Removes every equal callback (same target and operation).
    void RemoveListener(const Callback& callback) { changeEvent.RemoveListener(callback); }

    // Shared by every value class: its one saved field. A template, so each derived class has it.
    template <class Self>
    static void Fields(engine::FieldList<Self>& f) {
        f("value", &BaseValue::value);
    }

protected:
    BaseValue() = default;

private:
    void InvokeChangeEvent() { changeEvent.Invoke(value); }

    T value{};
    bool hasBeenSet = false;
    engine::Event<T> changeEvent;
};

}  // namespace Quarn::Base
