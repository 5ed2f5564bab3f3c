// The one runtime: runs frames and owns the engine's systems and its lists of enabled components.
// Step(dt) runs one frame:
//   1 input   2 Started   3 fixed steps (PhysicsTick, physics)   4 task continuations, Tick
//   5 routines, tweens, animators, navigation   6 LateTick   7 render   8 deferred destruction, scene loads
#pragma once
#include <functional>
#include <memory>
#include <typeinfo>

namespace engine {

// The engine's systems, one slot each, in the order they run within every phase of a frame. A system
// names its slot in `static constexpr SystemSlot kSlot`.
enum class SystemSlot {
    Backend,        // input: window events; render: presents the frame
    Input,          // input: keys and pointer
    Tasks,          // before Tick: due continuations; after Tick: waits completed during Tick
    UserInterface,  // input: clicks; after Tick: grid layouts and canvas placement
    Taps,           // input: taps, once the interface has had the pointer
    Physics,        // fixed step: the physics world
    Routines,       // after Tick
    Tweens,         // after Tick
    Animators,      // after Tick
    Navigation,     // after Tick: the crowds
    Particles,      // after Tick
    CameraBrains,   // after Tick: once tweens and animators have moved the virtual cameras
    DebugLines,     // end of frame: drops the lines whose time is up
    Count
};

// An engine service driven by the frame loop. Systems are created on first use and dropped by Reset;
// one created during a phase never disturbs the walk: it runs that phase this frame if its slot is
// still ahead, as if it had been there all along.
class System {
public:
    virtual ~System() = default;
    virtual void Input() {}
    virtual void FixedStep() {}
    virtual void BeforeTick() {}
    virtual void AfterTick() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
};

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
        if (System* s = FindSystem(S::kSlot, typeid(S))) return static_cast<S&>(*s);
        return static_cast<S&>(AddSystem(S::kSlot, typeid(S), std::make_unique<S>()));
    }

private:
    // Throws std::logic_error when the slot holds a system of another class.
    static System* FindSystem(SystemSlot slot, const std::type_info& type);
    static System& AddSystem(SystemSlot slot, const std::type_info& type, std::unique_ptr<System> system);
};

struct ResetRegistration {
    explicit ResetRegistration(std::function<void()> reset) { Runtime::OnReset(std::move(reset)); }
};

}  // namespace engine
