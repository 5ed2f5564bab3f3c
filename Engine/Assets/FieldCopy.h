// How a declared field passes from a live object to its copy (see ObjectCopy.h): values are
// assigned; handles and designer-wired callbacks that point into the copied tree are pointed at
// the copies of their targets, and those that point outside keep their targets. A template's
// prototype also tells how its callbacks were wired (WiredCallbacks.h), and its copies are wired
// the same way. Run-time listeners of events are not copied. Included at the end of Fields.h.
#pragma once
#include <algorithm>
#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Assets/WiredCallbacks.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {

// Every object and component of a copied tree, with its copy.
class CopyMap {
public:
    using Copies = std::vector<std::pair<const Object*, Object*>>;
    // The pairs (original, copy) in any order, and how the original's callbacks were wired (may be null).
    CopyMap(Copies copies, const WiredCallbacks* wiring) : copies_(std::move(copies)), wiring_(wiring) {
        std::sort(copies_.begin(), copies_.end(), Before);
    }
    // The copy of `original`; nullptr when it lies outside the copied tree.
    Object* Find(const Object* original) const {
        const auto it = std::lower_bound(copies_.begin(), copies_.end(), Copies::value_type(original, nullptr), Before);
        return it != copies_.end() && it->first == original ? it->second : nullptr;
    }

    // A callback bound to a method that data may call on a component of the copied tree: the same
    // method bound to that component's copy. Any other callback as it is.
    template <class... A>
    Delegate<void(A...)> Rebind(const Delegate<void(A...)>& callback) const {
        using Callback = Delegate<void(A...)>;
        const std::any rebound = RebindToCopy(typeid(void(A...)), [&](const std::any& candidate) {
            return std::any_cast<const Callback&>(candidate) == callback;
        });
        return rebound.has_value() ? std::any_cast<Callback>(rebound) : callback;
    }
    // How the original `event` was wired by data; nullptr when that is not known.
    const std::vector<WiredCallbacks::Wire>* WiresOf(const void* event) const {
        return wiring_ ? wiring_->Find(event) : nullptr;
    }

private:
    // Binds every method of `signature` listed by the copied components to each original until
    // `isCallback` accepts one, and gives that method bound to the original's copy (empty: none).
    std::any RebindToCopy(const std::type_info& signature, const std::function<bool(const std::any&)>& isCallback) const;

    static bool Before(const Copies::value_type& a, const Copies::value_type& b) {
        return std::less<const Object*>()(a.first, b.first);
    }

    Copies copies_;  // sorted by original, for Find
    const WiredCallbacks* wiring_;
};

template <class F, class Enable>
struct FieldCopy {
    static void Copy(const F& from, F& to, const CopyMap&) { to = from; }
};

template <class T>
struct FieldCopy<Ref<T>> {
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
        T* target = from.Get();
        Object* copy = map.Find(target);
        to = Ref<T>(copy ? dynamic_cast<T*>(copy) : target);
    }
};

template <class... A>
struct FieldCopy<Event<A...>> {
    static void Copy(const Event<A...>& from, Event<A...>& to, const CopyMap& map) {
        to = Event<A...>();
        if (const auto* wires = map.WiresOf(&from)) {
            for (const WiredCallbacks::Wire& wire : *wires)
                to.AddPersistent(BindCallback<A...>(static_cast<SceneObject&>(*map.Find(wire.target)), wire.method));
            return;
        }
        for (const auto& callback : from.PersistentCallbacks()) to.AddPersistent(map.Rebind(callback));
    }
};

template <class F>
struct FieldCopy<std::vector<F>> {
    static void Copy(const std::vector<F>& from, std::vector<F>& to, const CopyMap& map) {
        std::vector<F> copied(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            F item{};
            FieldCopy<F>::Copy(from[i], item, map);
            copied[i] = std::move(item);
        }
        to = std::move(copied);
    }
};

template <class F, std::size_t N>
struct FieldCopy<std::array<F, N>> {
    static void Copy(const std::array<F, N>& from, std::array<F, N>& to, const CopyMap& map) {
        for (std::size_t i = 0; i < N; ++i) FieldCopy<F>::Copy(from[i], to[i], map);
    }
};

template <class V>
struct FieldCopy<std::map<std::string, V>> {
    static void Copy(const std::map<std::string, V>& from, std::map<std::string, V>& to, const CopyMap& map) {
        to.clear();
        for (const auto& [key, value] : from) FieldCopy<V>::Copy(value, to[key], map);
    }
};

// Copies every declared field of `from` into `to`.
template <class T>
void CopyFields(const T& from, T& to, const CopyMap& map) {
    for (const auto& entry : FieldsOf<T>().entries) entry.copy(from, to, map);
}

// A plain value with its own Fields declaration: field by field, as data would fill it.
template <class S>
struct FieldCopy<S, std::enable_if_t<HasFields<S> && !std::is_base_of_v<Object, S>>> {
    static void Copy(const S& from, S& to, const CopyMap& map) { CopyFields(from, to, map); }
};

}  // namespace engine
