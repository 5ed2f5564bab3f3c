// Engine-internal: runs component hooks and keeps the runtime's lists of live components, one list
// per hook of detail::Hook, each in the order the components went live.
#pragma once
#include "Engine/Core/Guarded.h"
#include "Engine/Core/SceneObject.h"

namespace engine::detail {

struct Lifecycle {
    // Created and Enabled for the active part of a subtree that has just become active.
    static void Wake(SceneObject& root);
    // Disabled for every live component of a subtree that has just become inactive.
    static void Sleep(SceneObject& root);
    // Queued for destruction or inside it: itself, its object or an object above.
    static bool AwaitsDestruction(const Component& c);
    // Created, enabled, active, not live yet, and not awaiting destruction.
    static bool MayGoLive(const Component& c);
    static void MakeLive(Component& c);
    static void MakeDead(Component& c);
    // Takes it off the hook lists, without a hook.
    static void Unlist(Component& c);
    // The default of `hook` ran: the component does not override it.
    static void DropHook(Component& c, Hook hook);
    static void WakeComponent(Component& c);
    // Disabled, Destroyed, then frees the tree.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    template <class Visit>
    static void ForEachChild(SceneObject& root, Visit visit);

    static void RunStarts();
    // The hook on each started live component that overrides it; safe against changes during the walk.
    static void RunTicks();
    static void RunLateTicks();
    static void RunPhysicsTicks();
    // The hook on each live component that overrides it, started or not.
    static void NotifyPaused(bool paused);
    static void NotifyQuitting();

    static void CallDestroyed(SceneObject& object);
    static void MarkTreeDestroyed(SceneObject& object);
    static void MarkDestroyed(Object& o) { o.MarkDestroyed(); }
    static void ProcessDestroyQueue();
    static void QueueDestroy(SceneObject& object);
    static void QueueDestroy(Component& component);
    static void ResetLists();
};

}  // namespace engine::detail
