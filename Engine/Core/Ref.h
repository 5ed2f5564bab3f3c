// A checked weak handle to an engine object: it compares false once its target is destroyed.
#pragma once
#include <memory>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) life = static_cast<const Object*>(target)->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or nullptr when it is missing or destroyed.
    T* Get() const { return (ptr && life && life->alive) ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    // Two handles are equal when they name the same live object; all missing handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) throw MissingReferenceError("The object has been destroyed or was never assigned");
        return target;
    }

    T* ptr = nullptr;
    std::shared_ptr<LifeToken> life;
};

}  // namespace engine
