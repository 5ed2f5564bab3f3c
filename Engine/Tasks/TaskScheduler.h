// Engine-internal: the frame-loop system that resumes suspended flows. Every resumption happens in
// the update phase: due waits at the start of it, and waits completed during Tick right after Tick.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

namespace engine::detail {

// One fire-and-forget flow: the outermost coroutine and the object that owns it.
struct Flow {
    std::shared_ptr<LifeToken> owner;
    std::coroutine_handle<> root;

    bool OwnerAlive() const { return owner && owner->alive; }
};

// Base of every promise of a flow: which flow a coroutine belongs to.
struct FlowPromise {
    std::shared_ptr<Flow> flow;
};

// One suspended wait of a flow.
class WaitNode {
public:
    virtual ~WaitNode() = default;
    // Tested once per update phase, from the frame after the wait began, until it returns true.
    virtual bool Poll() { return false; }

    std::coroutine_handle<> waiter;  // empty once resumed or abandoned
    std::shared_ptr<Flow> flow;
    int startFrame = 0;
    bool cancelled = false;
    std::exception_ptr error;  // thrown by Poll
};

class TaskScheduler final : public System {
public:
    ~TaskScheduler() override;
    static constexpr SystemSlot kSlot = SystemSlot::Tasks;
    void BeforeTick() override;
    void AfterTick() override;

    // Runs a new flow's first step now; the flow then belongs to the scheduler.
    void Start(std::shared_ptr<Flow> flow);
    // Suspends `waiter` on `node`: polled from the next frame when `polled`, else until Signal.
    void Suspend(const std::shared_ptr<WaitNode>& node, std::coroutine_handle<> waiter, const std::shared_ptr<Flow>& flow,
                 bool polled);
    // The wait is over: its flow resumes in the current or next update phase.
    void Signal(const std::shared_ptr<WaitNode>& node);

private:
    void Resume(const std::shared_ptr<WaitNode>& node);
    void Run(const std::shared_ptr<Flow>& flow, std::coroutine_handle<> at);
    void Finish(Flow& flow);
    void DrainSignalled();
    void DropFlowsOfDeadOwners();

    std::vector<std::shared_ptr<Flow>> flows_;
    std::vector<std::shared_ptr<WaitNode>> polled_;
    std::vector<std::shared_ptr<WaitNode>> signalled_;
};

// Kills a flow: its coroutines are destroyed without running further.
void DestroyFlow(Flow& flow);

}  // namespace engine::detail
