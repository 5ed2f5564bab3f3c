// The enabled components of one kind, in the order they were enabled: what the engine's systems walk.
// A component adds itself in Enabled and removes itself in Disabled. The lists belong to the runtime:
// one per kind for the whole process, whichever library asks, emptied by Runtime::Reset.
#pragma once
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "Engine/Core/ComponentList.h"

namespace engine {

namespace detail {
// The runtime's list for a kind (made on first use).
ComponentList& EnabledListOf(const std::type_info& kind);
}  // namespace detail

template <class T>
class EnabledList {
public:
    static void Add(T& item) { List().Add(item); }
    static void Remove(T& item) { List().Remove(item); }
    static std::size_t Count() { return List().Count(); }
    // The items in order, as a copy.
    static std::vector<T*> Items() {
        std::vector<T*> items;
        ForEach([&](T& item) { items.push_back(&item); });
        return items;
    }
    // Calls `visit` on each item enabled when the walk began that is still enabled: items may be
    // enabled, disabled or destroyed from `visit`.
    template <class Visit>
    static void ForEach(const Visit& visit) {
        List().ForEach([&](Component& c) { visit(static_cast<T&>(c)); });
    }

private:
    static detail::ComponentList& List() { return detail::EnabledListOf(typeid(T)); }
};

}  // namespace engine
