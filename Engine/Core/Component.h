// Base of everything attached to a scene object. Include "Engine/Core/SceneObject.h" to use the
// lookup templates. The hooks are the engine's names and are called by the engine only:
//   Created   once, when the object is first active (inside instantiation or AddComponent)
//   Enabled   each time the component becomes active and enabled
//   Started   once, before its first Tick
//   Tick, LateTick, PhysicsTick   every frame / fixed step while active and enabled
//   Disabled  each time it stops being active and enabled (also before Destroyed)
//   Destroyed once, when destroyed after having been created
// A component goes live (Enabled) only while neither it nor an object it hangs under awaits
// destruction. The frame loop calls Tick, LateTick, PhysicsTick, ApplicationPaused and
// ApplicationQuitting only on components that override them: the default of each takes the
// component off that hook's list the first time it runs, so an override must not call it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

class SceneObject;
class Transform;
namespace detail {
struct Lifecycle;
// The hooks called on every live component that overrides them; each has its own list.
enum class Hook : std::uint8_t { Tick, LateTick, PhysicsTick, Paused, Quitting, Count };
inline constexpr std::size_t kHookCount = static_cast<std::size_t>(Hook::Count);
}  // namespace detail

class Component : public Object {
public:
    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() { hookPlaces_.fill(-1); }

    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    virtual void Tick();
    virtual void LateTick();
    virtual void PhysicsTick();
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void ApplicationPaused(bool paused);
    virtual void ApplicationQuitting();

private:
    friend class SceneObject;
    friend struct detail::Lifecycle;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;         // between Enabled and Disabled
    bool pendingDestroy_ = false;
    std::uint8_t lacksHooks_ = 0;  // a bit per detail::Hook whose default has run
    std::array<int, detail::kHookCount> hookPlaces_;  // index in each hook's list, -1 when not on it
};

}  // namespace engine
