// The ordered subscriptions of one record type, and one delivery over them that stays exact while
// handlers subscribe and unsubscribe: a new subscription placed after the running one is called in
// this delivery, a removed one that has not been called is not, and every other one is called once.
#pragma once
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Log.h"

namespace Quarn::Events::detail {

class SubscriptionListBase {
public:
    virtual ~SubscriptionListBase() = default;
};

template <class TEvent>
class SubscriptionList final : public SubscriptionListBase {
public:
    using Handler = engine::Delegate<void(TEvent&)>;

    // After every subscription of greater or equal priority, before the first lower one.
    void Add(Handler handler, float priority) {
        std::size_t at = 0;
        while (at < entries.size() && entries[at]->priority >= priority) ++at;
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                       std::make_unique<Entry>(Entry{std::move(handler), priority, false}));
        if (delivering && at <= cursor) ++cursor;
    }

    // Every subscription of an equal handler, whatever its priority.
    void Remove(const Handler& handler) {
        for (auto& entry : entries)
            if (entry->handler == handler) MarkRemoved(*entry);
        if (!delivering) Compact();
    }

    void Deliver(TEvent& record) {
        delivering = true;
        for (cursor = 0; cursor < entries.size(); ++cursor) {
            Entry& entry = *entries[cursor];
            if (entry.removed) continue;
            if (!entry.handler.IsAlive()) {
                MarkRemoved(entry);  // its target is gone: dropped, never called
                continue;
            }
            try {
                entry.handler(record);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        }
        delivering = false;
        Compact();
    }

private:
    struct Entry {
        Handler handler;
        float priority;
        bool removed;
    };

    // Removed subscriptions stay in place, marked, until the delivery is over: the running callback
    // is never freed under its own call, and positions only shift by insertion.
    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        anyRemoved = true;
    }
    void Compact() {
        if (!anyRemoved) return;
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        anyRemoved = false;
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::size_t cursor = 0;  // the running subscription's index while delivering
    bool delivering = false;
    bool anyRemoved = false;
};

}  // namespace Quarn::Events::detail
