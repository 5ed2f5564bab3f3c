// A wait that code completes by hand: a button click, a tap. Copies share one state, so a click
// listener can hold a copy. Every flow awaiting it resumes in the same frame's update phase when it
// is completed before or during Tick (otherwise in the next one); awaiting a completed source goes on at once.
//
//   engine::CompletionSource<int> pick;
//   button->onClick().AddListener(engine::Delegate<void()>::Function([pick]() mutable { pick.TrySetResult(2); }));
//   int choice = co_await pick;
#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace engine {

template <class T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    // Each completes the source once; false when it was already complete.
    template <class V = T>
        requires(!std::is_void_v<V>)
    bool TrySetResult(V value) {
        return Complete([&](State& s) { s.value.emplace(std::move(value)); });
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return Complete([](State& s) { s.value.emplace(); });
    }
    bool TrySetException(std::exception_ptr error) {
        return Complete([&](State& s) { s.error = std::move(error); });
    }
    bool TrySetCanceled() {
        return Complete([](State& s) { s.error = std::make_exception_ptr(OperationCanceledError()); });
    }
    bool IsCompleted() const { return state_->done; }

    // Awaits the source; the token ends the wait early with OperationCanceledError.
    auto Wait(CancellationToken token = {}) const { return Awaiter{state_, std::move(token)}; }
    auto operator co_await() const { return Wait(); }

private:
    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::weak_ptr<detail::WaitNode>> waits;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        CancellationToken token;
        std::shared_ptr<detail::WaitNode> wait = std::make_shared<detail::WaitNode>();

        bool await_ready() {
            if (token.IsCancellationRequested()) wait->cancelled = true;
            return state->done || wait->cancelled;
        }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            detail::Scheduler().Suspend(wait, h, h.promise().flow, false);
            detail::AddWait(state->waits, wait);
            token.Register(wait);
        }
        T await_resume() {
            wait->waiter = {};
            if (wait->cancelled) throw OperationCanceledError();
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
        ~Awaiter() { wait->waiter = {}; }
    };

    template <class Set>
    bool Complete(Set set) {
        if (state_->done) return false;
        state_->done = true;
        set(*state_);
        auto& scheduler = detail::Scheduler();
        for (const auto& weak : std::exchange(state_->waits, {}))
            if (auto wait = weak.lock()) scheduler.Signal(wait);
        return true;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
