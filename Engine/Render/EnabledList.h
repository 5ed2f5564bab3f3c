// The enabled components of one class, in the order they were enabled: what the engine's systems
// walk every frame. Components add themselves in Enabled and remove themselves in Disabled;
// Runtime::Reset empties the list.
#pragma once
#include <algorithm>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace engine {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& Items() { return Storage(); }
    static void Add(T* item) { Storage().push_back(item); }
    static void Remove(T* item) { std::erase(Storage(), item); }
    static bool Contains(const T* item) {
        return std::find(Storage().begin(), Storage().end(), item) != Storage().end();
    }
    // Calls `visit` on each item enabled now, skipping any that an earlier call disabled.
    template <class Visit>
    static void ForEach(Visit visit) {
        const std::vector<T*> items = Storage();
        for (T* item : items)
            if (Contains(item)) visit(*item);
    }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> items;
        static const ResetRegistration reset{[] { items.clear(); }};
        return items;
    }
};

}  // namespace engine
