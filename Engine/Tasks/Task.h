// engine::Task<T>: a flow of game steps written as a C++20 coroutine. A task is lazy: it runs when it
// is awaited by another task (it then belongs to the same flow) or when Forget starts it as a flow of
// its own, owned by an object. A flow is resumed only in the update phase of the frame loop; when its
// owner is destroyed the flow is destroyed where it waits, so it never touches a freed object.
//
//   engine::Task<> Door::Open() { ...; co_await engine::Delay(100); ... }
//   engine::Forget(this, Open());
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Logs the failure of a flow nobody awaits; a cancellation ends it silently.
void ReportUnobserved(std::exception_ptr error);
void ReportUnowned();
TaskScheduler& Scheduler();

// The wait of a flow on a task it awaits: signalled when that task ends, or by cancellation.
class TaskWait final : public WaitNode {};

template <class T>
struct TaskResult {
    std::optional<T> value;
    template <class V>
    void return_value(V&& v) {
        value.emplace(std::forward<V>(v));
    }
    T Take() { return std::move(*value); }
};
template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

template <class T>
struct TaskPromise : FlowPromise, TaskResult<T> {
    std::exception_ptr error;
    std::shared_ptr<TaskWait> awaiter;  // the wait of the task that awaits this one

    Task<T> get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> h) noexcept {
            TaskPromise& p = h.promise();
            if (p.awaiter)
                Scheduler().Signal(p.awaiter);
            else if (p.error)
                ReportUnobserved(p.error);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    ~Task() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(h_); }
    bool IsDone() const { return h_ && h_.done(); }

    // Awaiting a task runs it inside the awaiting flow; its result or failure comes back here.
    // A token ends the wait early with OperationCanceledError (the awaited task is then dropped).
    auto WithCancellation(CancellationToken token) && { return Awaiter{std::move(*this), std::move(token)}; }
    auto operator co_await() && { return Awaiter{std::move(*this), {}}; }

    // Engine-internal: hands the coroutine over to a flow.
    Handle Release() { return std::exchange(h_, {}); }

private:
    struct Awaiter {
        Task task;
        CancellationToken token;
        std::shared_ptr<detail::TaskWait> wait = std::make_shared<detail::TaskWait>();

        bool await_ready() const { return !task.h_ || token.IsCancellationRequested(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> parent) {
            promise_type& child = task.h_.promise();
            child.flow = parent.promise().flow;
            // Set before the first step, so a failure that ends it at once counts as observed.
            child.awaiter = wait;
            task.h_.resume();
            if (task.h_.done()) return false;
            detail::Scheduler().Suspend(wait, parent, child.flow, false);
            token.Register(wait);
            return true;
        }
        T await_resume() {
            wait->waiter = {};
            if (!task.h_) throw std::logic_error("An empty task was awaited.");
            if (wait->cancelled || !task.h_.done()) throw OperationCanceledError();
            promise_type& p = task.h_.promise();
            if (p.error) std::rethrow_exception(p.error);
            return p.Take();
        }
        ~Awaiter() { wait->waiter = {}; }
    };

    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

// Starts `task` as a flow owned by `owner`: its first step runs now, inside this call. A failure
// is logged as an unobserved task exception; the owner's destruction ends the flow where it waits.
// Without a live owner the task does not run (logged as an error).
template <class T>
void Forget(const Object* owner, Task<T> task) {
    if (!task) return;
    if (!owner || !owner->IsAlive()) {
        detail::ReportUnowned();
        return;
    }
    auto h = task.Release();
    auto flow = std::make_shared<detail::Flow>();
    flow->owner = owner->Life();
    flow->root = h;
    h.promise().flow = flow;
    detail::Scheduler().Start(std::move(flow));
}

}  // namespace engine
