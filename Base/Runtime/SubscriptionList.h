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
                       std::make_shared<Entry>(Entry{std::move(handler), priority}));
        if (delivering && static_cast<std::ptrdiff_t>(at) <= cursor) ++cursor;
    }

    // Every subscription of an equal handler, whatever its priority.
    void Remove(const Handler& handler) {
        for (std::size_t i = entries.size(); i-- > 0;)
            if (entries[i]->handler == handler) EraseAt(i);
    }

    void Deliver(TEvent& record) {
        delivering = true;
        for (cursor = 0; cursor < static_cast<std::ptrdiff_t>(entries.size()); ++cursor) {
            // Held here so that a handler removing itself does not free the callback that runs.
            const std::shared_ptr<Entry> entry = entries[static_cast<std::size_t>(cursor)];
            if (!entry->handler.IsAlive()) {
                EraseAt(static_cast<std::size_t>(cursor));  // its target is gone: dropped, never called
                continue;
            }
            try {
                entry->handler(record);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        }
        delivering = false;
    }

    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Handler handler;
        float priority;
    };

    // Keeps the cursor on the running subscription (or just before the next one when it is removed).
    void EraseAt(std::size_t i) {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        if (delivering && static_cast<std::ptrdiff_t>(i) <= cursor) --cursor;
    }

    std::vector<std::shared_ptr<Entry>> entries;
    std::ptrdiff_t cursor = 0;  // the running subscription's index while delivering
    bool delivering = false;
};

}  // namespace Quarn::Events::detail
