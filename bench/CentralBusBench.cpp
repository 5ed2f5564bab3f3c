// Raising one record on the central event hub to ten subscribers, against calling the same ten bound
// handlers one after the other, so that the hub's own cost reads as a ratio to the bare calls.
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Runtime.h"

namespace {

struct TurnTick : Quarn::Events::IEvent {
    int turn = 0;
};

class Subscriber {
public:
    void OnTick(TurnTick& e) { sum += e.turn; }
    long sum = 0;
};

constexpr int kSubscribers = 10;

void RaiseToTenSubscribers(benchmark::State& state) {
    engine::Runtime::Reset();
    std::array<Subscriber, kSubscribers> subscribers;
    for (Subscriber& s : subscribers)
        Quarn::Events::CentralBus::Subscribe<TurnTick>(engine::Bind(&s, &Subscriber::OnTick));
    TurnTick tick;
    for (auto _ : state) {
        tick.turn += 1;
        Quarn::Events::CentralBus::Raise(tick);
    }
    benchmark::DoNotOptimize(subscribers[0].sum);
    engine::Runtime::Reset();
}
BENCHMARK(RaiseToTenSubscribers);

void CallTenBoundHandlers(benchmark::State& state) {
    std::array<Subscriber, kSubscribers> subscribers;
    std::vector<engine::Delegate<void(TurnTick&)>> handlers;
    for (Subscriber& s : subscribers) handlers.push_back(engine::Bind(&s, &Subscriber::OnTick));
    TurnTick tick;
    for (auto _ : state) {
        tick.turn += 1;
        TurnTick copy = tick;
        for (const auto& handler : handlers) handler(copy);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(subscribers[0].sum);
}
BENCHMARK(CallTenBoundHandlers);

}  // namespace
