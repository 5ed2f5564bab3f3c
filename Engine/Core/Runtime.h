// The one runtime: runs frames and owns the engine's systems. Step(dt) runs one frame:
//   1 input   2 Started   3 fixed steps (PhysicsTick, physics)   4 task continuations, Tick
//   5 routines, tweens, animators, navigation   6 LateTick   7 render   8 deferred destruction, scene loads
#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

// An engine service driven by the frame loop. Systems are created on first use and dropped by Reset.
class System {
public:
    virtual ~System() = default;
    virtual void Input() {}
    virtual void FixedStep() {}
    virtual void BeforeTick() {}
    virtual void AfterTick() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // Within a phase, systems run in ascending order.
    virtual int Order() const { return 0; }
};

namespace detail {
struct Lifecycle;
}

class Runtime {
public:
    // Runs one frame of `dt` seconds of unscaled time.
    static void Step(float dt);
    // Runs the earliest initialisers if they have not run yet.
    static void Start();
    // Ends every scene, system and registered process-wide state: what the test fixture calls.
    static void Reset();
    // Registers process-wide state to clear on Reset (call from static storage).
    static void OnReset(std::function<void()> reset);

    template <class S>
    static S& GetSystem() {
        if (System* s = FindSystem(typeid(S))) return static_cast<S&>(*s);
        return static_cast<S&>(AddSystem(typeid(S), std::make_unique<S>()));
    }

private:
    friend struct detail::Lifecycle;
    static System* FindSystem(std::type_index type);
    static System& AddSystem(std::type_index type, std::unique_ptr<System> system);
};

struct ResetRegistration {
    explicit ResetRegistration(std::function<void()> reset) { Runtime::OnReset(std::move(reset)); }
};

}  // namespace engine
