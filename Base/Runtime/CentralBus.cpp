/*
 * Holds the single bus and drains its queue; after a runtime reset the next use builds a new bus
 * with no subscriptions.
 */
#include "Base/Runtime/CentralBus.h"

#include "Engine/Core/Initializers.h"
#include "Engine/Core/Runtime.h"

namespace Quarn::Events::detail {
namespace {
std::unique_ptr<EventBus>& Storage() {
    static std::unique_ptr<EventBus> bus;
    return bus;
}

void InitOnLoad() {
    if (!Storage()) Storage() = std::make_unique<EventBus>();
}

ENGINE_ON_LOAD(engine::LoadStage::Earliest, &InitOnLoad);
const engine::ResetRegistration kDropOnReset{[] { Storage().reset(); }};
}  // namespace

EventBus& Bus() {
    InitOnLoad();
    return *Storage();
}

void EventBus::FinishDelivery() {
    while (!queue.empty()) {
        std::unique_ptr<QueuedRecord> next = std::move(queue.front());
        // Removed before delivery because handlers may append to this queue; delivering stays true
        // until it is empty, so they never nest.
        queue.pop_front();
        next->Deliver();
    }
    delivering = false;
}

}  // namespace Quarn::Events::detail
