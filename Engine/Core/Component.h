// Base of everything attached to a scene object. Include "Engine/Core/SceneObject.h" to use the
// lookup templates. The hooks are the engine's names and are called by the engine only:
//   Created   once, when the object is first active (inside instantiation or AddComponent)
//   Enabled   each time the component becomes active and enabled
//   Started   once, before its first Tick
//   Tick, LateTick, PhysicsTick   every frame / fixed step while active and enabled
//   Disabled  each time it stops being active and enabled (also before Destroyed)
//   Destroyed once, when destroyed after having been created
#pragma once
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

class SceneObject;
class Transform;
namespace detail {
struct Lifecycle;
}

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
    Component() = default;

    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void PhysicsTick() {}
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationQuitting() {}

private:
    friend class SceneObject;
    friend struct detail::Lifecycle;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;         // between Enabled and Disabled
    bool pendingDestroy_ = false;
    int liveSlot_ = -1;         // index in the runtime's list of live components
};

}  // namespace engine
