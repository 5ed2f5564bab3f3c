// The central event hub: every game event and camera request travels through it as a small record.
// Delivery is synchronous; a record raised while another is being delivered waits in a queue and is
// delivered, oldest first, once the outer delivery is over and before the outermost Raise returns.
// Handlers of one type run by priority (highest first), equal priorities in the order subscribed.
//
//   CentralBus::Subscribe<TechUp>(engine::Bind(this, &Level::TechUpHandler));   // void TechUpHandler(TechUp&)
//   CentralBus::Raise(TechUp{...});
//
// A handler that throws is logged and the others still run; a handler whose target object has been
// destroyed is dropped and never called.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <typeindex>

#include "Base/Runtime/IEvent.h"
#include "Base/Runtime/SubscriptionList.h"

namespace Quarn::Events {

namespace detail {

class QueuedRecord {
public:
    virtual ~QueuedRecord() = default;
    virtual void Deliver() = 0;
};

// The bus behind the hub: subscriptions by record type, the queue and the delivery state.
class EventBus {
public:
    template <class TEvent>
    SubscriptionList<TEvent>& List() {
        std::unique_ptr<SubscriptionListBase>& list = lists[std::type_index(typeid(TEvent))];
        if (!list) list = std::make_unique<SubscriptionList<TEvent>>();
        return static_cast<SubscriptionList<TEvent>&>(*list);
    }

    bool Delivering() const { return delivering; }
    void Enqueue(std::unique_ptr<QueuedRecord> record) { queue.push_back(std::move(record)); }
    void BeginDelivery() { delivering = true; }
    // Ends the outermost delivery: delivers every queued record, each to completion, then goes idle.
    void FinishDelivery();

private:
    std::map<std::type_index, std::unique_ptr<SubscriptionListBase>> lists;
    std::deque<std::unique_ptr<QueuedRecord>> queue;
    bool delivering = false;
};

// The bus, created by the earliest load-time initialiser (or by the first use, for code that runs
// before the runtime has started) and dropped by a runtime reset.
EventBus& Bus();

}  // namespace detail

class CentralBus {
public:
    template <EventRecord TEvent>
    using Handler = engine::Delegate<void(TEvent&)>;

    template <EventRecord TEvent>
    static void Raise(const TEvent& event) {
        detail::EventBus& bus = detail::Bus();
        if (bus.Delivering()) {
            bus.Enqueue(std::make_unique<Queued<TEvent>>(event));
            return;
        }
        TEvent copy = event;  // every handler sees this one copy, never the raiser's record
        bus.BeginDelivery();
        bus.List<TEvent>().Deliver(copy);
        bus.FinishDelivery();
    }

    template <EventRecord TEvent>
    static void Subscribe(Handler<TEvent> handler, float priority = 0.f) {
        detail::Bus().List<TEvent>().Add(std::move(handler), priority);
    }

    // Removes every subscription of the handler (same target and operation); the priority is ignored.
    template <EventRecord TEvent>
    static void Unsubscribe(const Handler<TEvent>& handler, float /*priority*/ = 0.f) {
        detail::Bus().List<TEvent>().Remove(handler);
    }

private:
    template <class TEvent>
    class Queued final : public detail::QueuedRecord {
    public:
        explicit Queued(const TEvent& event) : record(event) {}
        void Deliver() override { detail::Bus().List<TEvent>().Deliver(record); }

    private:
        TEvent record;
    };
};

}  // namespace Quarn::Events
