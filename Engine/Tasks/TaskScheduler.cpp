/*
 * Resumes suspended task flows from the frame loop. Start runs a flow to its first wait, and
 * Suspend parks a coroutine on a node that is later resumed by polling or through the queue that
 * Signal fills. An empty root marks a dead flow and an empty waiter a spent node, so leftover list
 * entries are skipped until they are erased.
 */
#include "Engine/Tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Time.h"

namespace engine::detail {

void DestroyFlow(Flow& flow) {
    // Destroying the outermost frame destroys the frames it awaits; their waits detach themselves.
    if (auto root = std::exchange(flow.root, {})) root.destroy();
}

TaskScheduler::~TaskScheduler() {
    for (const auto& flow : flows_) DestroyFlow(*flow);
}

void TaskScheduler::Start(std::shared_ptr<Flow> flow) {
    flows_.push_back(flow);
    Run(flow, flow->root);
}

void TaskScheduler::Suspend(const std::shared_ptr<WaitNode>& node, std::coroutine_handle<> waiter,
                            const std::shared_ptr<Flow>& flow, bool polled) {
    node->waiter = waiter;
    node->flow = flow;
    node->startFrame = Time::frameCount();
    if (polled) polled_.push_back(node);
}

void TaskScheduler::Signal(const std::shared_ptr<WaitNode>& node) {
    // A task that ends in its first step signals before its parent has been suspended; the parent
    // then simply carries on, so nothing is queued.
    if (node->waiter) signalled_.push_back(node);
}

void TaskScheduler::Run(const std::shared_ptr<Flow>& flow, std::coroutine_handle<> at) {
    at.resume();
    // `at` may be a nested coroutine, so the root is tested: the flow is over only when its
    // outermost coroutine is done.
    if (flow->root && flow->root.done()) Finish(*flow);
}

void TaskScheduler::Finish(Flow& flow) { DestroyFlow(flow); }

void TaskScheduler::Resume(const std::shared_ptr<WaitNode>& node) {
    if (!node->waiter) return;
    std::shared_ptr<Flow> flow = node->flow;
    if (!flow->root) return;
    if (!flow->OwnerAlive()) {
        DestroyFlow(*flow);
        return;
    }
    // The waiter is cleared before the resume, so a second queue entry for this node does nothing.
    Run(flow, std::exchange(node->waiter, {}));
}

void TaskScheduler::DrainSignalled() {
    // Flows resumed here may complete further waits; they resume in this same pass.
    for (std::size_t i = 0; i < signalled_.size(); ++i) {
        // A copy, because the resumed flow may signal more nodes and make the vector reallocate.
        std::shared_ptr<WaitNode> node = signalled_[i];
        Resume(node);
    }
    signalled_.clear();
}

void TaskScheduler::DropFlowsOfDeadOwners() {
    // By index: a frame's destructors may start new flows while it goes.
    for (std::size_t i = 0; i < flows_.size(); ++i) {
        std::shared_ptr<Flow> flow = flows_[i];
        if (flow->root && !flow->OwnerAlive()) DestroyFlow(*flow);
    }
    std::erase_if(flows_, [](const auto& flow) { return !flow->root; });
}

void TaskScheduler::BeforeTick() {
    DropFlowsOfDeadOwners();
    DrainSignalled();
    const int frame = Time::frameCount();
    // Waits added during this pass lie beyond `count` and are first looked at in the next frame.
    const std::size_t count = polled_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<WaitNode> node = polled_[i];
        if (!node->waiter || node->startFrame == frame) continue;
        // An earlier wait's flow may have destroyed this one's owner: never test its condition then.
        if (!node->flow->OwnerAlive()) {
            DestroyFlow(*node->flow);
            continue;
        }
        // A cancelled wait is due without a Poll; the flow then gets the cancellation as an
        // exception when it resumes.
        bool due = node->cancelled;
        if (!due) {
            try {
                due = node->Poll();
            } catch (...) {
                // Kept in the node so that it is rethrown inside the waiting flow and not out of
                // the frame loop.
                node->error = std::current_exception();
                due = true;
            }
        }
        if (due) Resume(node);
    }
    std::erase_if(polled_, [](const auto& node) { return !node->waiter; });
    // Flows resumed by polling may have ended tasks that others await; those continue in this same
    // phase.
    DrainSignalled();
}

void TaskScheduler::AfterTick() { DrainSignalled(); }

}  // namespace engine::detail
