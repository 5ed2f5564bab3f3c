// A callback bound to (target, member function) that compares equal to another binding of the same pair,
// which is what subscribe/unsubscribe and designer-wired callbacks need. A binding to an engine object
// whose target has been destroyed reports itself dead and is never called.
#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Engine/Core/Object.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <class T>
    Delegate(T* target, R (T::*method)(A...)) : target_(target), methodType_(&typeid(method)) {
        static_assert(sizeof(method) <= sizeof(methodKey_));
        std::memcpy(methodKey_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) life_ = static_cast<const Object*>(target)->Life();
        call_ = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
    }

    template <class T>
    Delegate(T* target, R (T::*method)(A...) const) : target_(target), methodType_(&typeid(method)) {
        static_assert(sizeof(method) <= sizeof(methodKey_));
        std::memcpy(methodKey_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) life_ = static_cast<const Object*>(target)->Life();
        call_ = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
    }

    // A free callback; it equals only its own copies.
    static Delegate Function(std::function<R(A...)> fn) {
        Delegate d;
        d.call_ = std::move(fn);
        d.identity_ = std::make_shared<char>();
        d.target_ = d.identity_.get();
        return d;
    }

    // A free callback whose life follows an engine object: dead once `owner` is destroyed.
    static Delegate Owned(const Object* owner, std::function<R(A...)> fn) {
        Delegate d = Function(std::move(fn));
        d.life_ = owner->Life();
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    // False once the bound engine object is destroyed.
    bool IsAlive() const { return call_ && (!life_ || life_->alive); }
    const void* Target() const { return target_; }

    R operator()(A... args) const { return call_(std::forward<A>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.target_ != b.target_) return false;
        if (a.methodType_ == nullptr || b.methodType_ == nullptr) return a.identity_ == b.identity_;
        return *a.methodType_ == *b.methodType_ && a.methodKey_ == b.methodKey_;
    }

private:
    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodKey_{};
    std::shared_ptr<LifeToken> life_;
    std::shared_ptr<char> identity_;
    std::function<R(A...)> call_;
};

template <class T, class R, class... A>
Delegate<R(A...)> Bind(T* target, R (T::*method)(A...)) {
    return Delegate<R(A...)>(target, method);
}

template <class T, class R, class... A>
Delegate<R(A...)> Bind(T* target, R (T::*method)(A...) const) {
    return Delegate<R(A...)>(target, method);
}

}  // namespace engine
