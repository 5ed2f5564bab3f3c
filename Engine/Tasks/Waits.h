// What a task can await, besides another task and a completion source: delays on game or unscaled
// time, wait-until conditions, the next frame and tweens. Each takes an optional cancellation token.
// Waits are tested once per frame in the update phase, from the frame after the one they begin in.
//
//   co_await engine::Delay(500, token);                  // 500 ms of game time, cancellable
//   co_await engine::Delay(300, engine::Clock::Unscaled);
//   co_await engine::WaitUntil([&] { return door->IsOpen(); });
//   co_await engine::tween::Scale(t, 1.f, 0.3f);          // until the tween ends or is killed
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Clock.h"
#include "Engine/Tween/Tween.h"

namespace engine {

namespace detail {

// Suspends a flow on a wait node that the scheduler polls.
template <class Node>
struct PolledAwaiter {
    std::shared_ptr<Node> node;
    CancellationToken token;

    bool await_ready() {
        if (token.IsCancellationRequested()) node->cancelled = true;
        return node->cancelled || node->Ready();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<FlowPromise, P>, "engine waits are awaited inside an engine::Task");
        Scheduler().Suspend(node, h, h.promise().flow, true);
        token.Register(node);
    }
    void await_resume() {
        node->waiter = {};
        if (node->error) std::rethrow_exception(node->error);
        if (node->cancelled) throw OperationCanceledError();
    }
    ~PolledAwaiter() {
        if (node) node->waiter = {};
    }
};

class DelayWait final : public WaitNode {
public:
    DelayWait(float seconds, Clock clock) : seconds_(seconds), clock_(clock) {}
    bool Ready() const { return false; }
    bool Poll() override {
        elapsed_ += DeltaTime(clock_);
        return elapsed_ >= seconds_;
    }

private:
    float seconds_;
    Clock clock_;
    float elapsed_ = 0.f;
};

class ConditionWait final : public WaitNode {
public:
    explicit ConditionWait(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool Ready() const { return false; }
    bool Poll() override { return condition_(); }

private:
    std::function<bool()> condition_;
};

class FrameWait final : public WaitNode {
public:
    bool Ready() const { return false; }
    bool Poll() override { return true; }
};

class TweenWait final : public WaitNode {
public:
    explicit TweenWait(Tween tween) : tween_(std::move(tween)) {}
    bool Ready() const { return !tween_.IsActive(); }
    bool Poll() override { return Ready(); }

private:
    Tween tween_;
};

}  // namespace detail

// Ends in the first update phase after `milliseconds` of `clock` time have passed (at least one frame).
inline auto Delay(int milliseconds, Clock clock = Clock::Game, CancellationToken token = {}) {
    return detail::PolledAwaiter<detail::DelayWait>{
        std::make_shared<detail::DelayWait>(static_cast<float>(milliseconds) / 1000.f, clock), std::move(token)};
}
inline auto Delay(int milliseconds, CancellationToken token) { return Delay(milliseconds, Clock::Game, std::move(token)); }

// Ends in the first update phase in which `condition` holds; tested once per frame, from the next one.
inline auto WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return detail::PolledAwaiter<detail::ConditionWait>{std::make_shared<detail::ConditionWait>(std::move(condition)),
                                                        std::move(token)};
}

// Ends in the update phase of the next frame.
inline auto NextFrame(CancellationToken token = {}) {
    return detail::PolledAwaiter<detail::FrameWait>{std::make_shared<detail::FrameWait>(), std::move(token)};
}

// Ends once `tween` has ended or been killed (its target destroyed, for one).
inline auto WaitFor(const Tween& tween, CancellationToken token = {}) {
    return detail::PolledAwaiter<detail::TweenWait>{std::make_shared<detail::TweenWait>(tween), std::move(token)};
}
inline auto operator co_await(const Tween& tween) { return WaitFor(tween); }

}  // namespace engine
