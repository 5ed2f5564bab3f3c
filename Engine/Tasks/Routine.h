// Frame-loop routines: a coroutine that yields waits, run on a component. The first step runs inside
// StartRoutine; later steps run after Tick, once their wait is over. A routine stops when its
// component's object is deactivated or destroyed, when stopped by hand, or when a step throws (logged).
//
//   engine::Routine Spinner::Spin() {
//       co_yield engine::WaitSeconds(0.5f);
//       co_yield engine::WaitFrame();
//       co_yield Other();                        // runs another routine to its end
//   }
//   engine::RoutineHandle run = engine::StartRoutine(this, Spin());
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class Component;
class Routine;

namespace detail {
struct RoutineRun;
}

// A started routine; it reads "not running" once that routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}
    bool Running() const;
    const std::shared_ptr<detail::RoutineRun>& Run() const { return run_; }

private:
    std::shared_ptr<detail::RoutineRun> run_;
};

// Waits a routine can yield.
struct WaitFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitUnscaledSeconds {
    float seconds;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }
    // Runs the next step; false once the routine has ended. A failing step throws here.
    bool MoveNext();
    // The wait the last step yielded, handed over to whoever honours it.
    struct Step TakeStep();

private:
    Handle h_;
};

// One yielded wait: a frame, seconds of game or unscaled time, a nested routine, a started routine.
struct Step {
    std::variant<WaitFrame, WaitSeconds, WaitUnscaledSeconds, Routine, RoutineHandle> wait;
};

struct Routine::promise_type {
    Step current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    template <class W>
    std::suspend_always yield_value(W&& wait) {
        current = Step{std::forward<W>(wait)};
        return {};
    }
};

// Starts `routine` on `owner`: its first step runs before this returns. On an inactive object
// nothing runs (logged as an error) and the handle reads "not running".
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(const RoutineHandle& run);
void StopAllRoutines(const Component* owner);

}  // namespace engine
