// Engine-internal: runs component hooks and keeps the runtime's lists of live components.
#pragma once
#include <functional>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/SceneObject.h"

namespace engine::detail {

struct Lifecycle {
    // Created and Enabled for the active part of a subtree that has just become active.
    static void Wake(SceneObject& root);
    // Disabled for every live component of a subtree that has just become inactive.
    static void Sleep(SceneObject& root);
    static void MakeLive(Component& c);
    static void MakeDead(Component& c);
    // Takes it off the list of live components, without a hook.
    static void Unlist(Component& c);
    static void WakeComponent(Component& c);
    // Disabled, Destroyed, then frees the tree.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    template <class Visit>
    static void ForEachChild(SceneObject& root, Visit visit);

    static void RunStarts();
    static void CallDestroyed(SceneObject& object);
    static void MarkTreeDestroyed(SceneObject& object);
    static void MarkDestroyed(Object& o) { o.MarkDestroyed(); }
    static void CompactLive();
    static void ProcessDestroyQueue();
    static void QueueDestroy(SceneObject& object);
    static void QueueDestroy(Component& component);
    static void ResetLists();

    static void CallTick(Component& c) { c.Tick(); }
    static void CallLateTick(Component& c) { c.LateTick(); }
    static void CallPhysicsTick(Component& c) { c.PhysicsTick(); }
    static void CallPaused(Component& c, bool paused) { c.ApplicationPaused(paused); }
    static void CallQuitting(Component& c) { c.ApplicationQuitting(); }
};

// Calls `hook` on every started live component; safe against changes to the list during the walk.
void ForEachStartedLive(void (*hook)(Component&));
void ForEachLiveComponent(const std::function<void(Component&)>& hook);

}  // namespace engine::detail
