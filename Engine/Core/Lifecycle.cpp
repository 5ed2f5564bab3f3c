/*
 * Moves components through their hooks: waking calls Created and then Enabled, sleeping calls
 * Disabled, and destruction calls Disabled and Destroyed before freeing. The hook lists, the
 * pending starts and the two destroy queues live in one shared Lists. Because a hook can change
 * the scene under its caller, state flags are set before the hook runs, and loops check their
 * objects again through Ref. Queued destruction only marks and lists its target until
 * ProcessDestroyQueue runs.
 */
#include "Engine/Core/Lifecycle.h"

#include <array>
#include <vector>

#include "Engine/Core/ComponentList.h"
#include "Engine/Core/Scene.h"

namespace engine::detail {
namespace {
struct Lists {
    std::array<ComponentList, kHookCount> hooks;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<SceneObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
};

Lists& L() {
    static Lists lists;
    return lists;
}

std::size_t Index(Hook hook) { return static_cast<std::size_t>(hook); }
// The five hooks give bits 1, 2, 4, 8 and 16, which fit lacksHooks_.
std::uint8_t Bit(std::size_t hook) { return static_cast<std::uint8_t>(1u << hook); }

bool IsBeingDestroyed(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->IsBeingDestroyed()) return true;
    return false;
}

// Calls `call` on each component on the hook's list (the started ones only, when asked).
template <class Call>
void CallEach(Hook hook, bool startedOnly, const Call& call) {
    L().hooks[Index(hook)].ForEach([&](Component& c) {
        if (!startedOnly || c.HasStarted()) Guarded([&] { call(c); });
    });
}
}  // namespace

bool Lifecycle::AwaitsDestruction(const Component& c) {
    if (c.pendingDestroy_) return true;
    for (const SceneObject* o = c.owner_; o; o = o->parent_)
        if (o->pendingDestroy_ || o->beingDestroyed_) return true;
    return false;
}

bool Lifecycle::MayGoLive(const Component& c) {
    return c.created_ && c.enabled_ && !c.live_ && c.owner_->activeInHierarchy() && !AwaitsDestruction(c);
}

void Lifecycle::Unlist(Component& c) {
    for (std::size_t h = 0; h < kHookCount; ++h) L().hooks[h].Remove(c.hookPlaces_[h]);
}

void Lifecycle::DropHook(Component& c, Hook hook) {
    // The bit outlasts this removal: MakeLive reads it and does not list the component for this
    // hook again.
    c.lacksHooks_ |= Bit(Index(hook));
    L().hooks[Index(hook)].Remove(c.hookPlaces_[Index(hook)]);
}

// Hooks may destroy or move children while we walk: visit the children `root` had on entry that
// are still its children (one that moved away was brought in line with its new place by SetParent).
template <class Visit>
void Lifecycle::ForEachChild(SceneObject& root, Visit visit) {
    std::vector<Ref<SceneObject>> children(root.children_.size());
    for (std::size_t i = 0; i < children.size(); ++i) children[i] = root.children_[i].get();
    for (const Ref<SceneObject>& ref : children)
        if (SceneObject* child = ref.Get(); child && child->parent_ == &root) visit(*child);
}

void Lifecycle::CallDestroyed(SceneObject& object) {
    // The size is read on each pass, as a Destroyed hook may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_) Guarded([&] { c.Destroyed(); });
    }
    ForEachChild(object, CallDestroyed);
}

void Lifecycle::MarkTreeDestroyed(SceneObject& object) {
    for (const auto& c : object.components_) {
        MarkDestroyed(*c);
        Unlist(*c);  // a hook may have woken it again after it was put to sleep
    }
    for (const auto& child : object.children_) MarkTreeDestroyed(*child);
    MarkDestroyed(object);
}

void Lifecycle::WakeComponent(Component& c) {
    if (!c.created_) {
        // Set before the hook, so that a wake from inside Created does not call it again.
        c.created_ = true;
        Guarded([&] { c.Created(); });
    }
    // Created may have disabled the component or deactivated its object, so the conditions are
    // read only now.
    if (MayGoLive(c)) MakeLive(c);
}

void Lifecycle::Wake(SceneObject& root) {
    const Ref<SceneObject> self(&root);
    // A hook may destroy or deactivate root, so both are tested before each component; self comes
    // first, because root cannot be read once freed.
    for (std::size_t i = 0; self && root.activeInHierarchy() && i < root.components_.size(); ++i)
        WakeComponent(*root.components_[i]);
    if (self && root.activeInHierarchy()) ForEachChild(root, Wake);
}

void Lifecycle::Sleep(SceneObject& root) {
    const Ref<SceneObject> self(&root);
    for (std::size_t i = 0; self && i < root.components_.size(); ++i)
        if (root.components_[i]->live_) MakeDead(*root.components_[i]);
    if (self) ForEachChild(root, Sleep);
}

void Lifecycle::MakeLive(Component& c) {
    Lists& l = L();
    // The flag and the lists are set before Enabled runs, so that a MakeDead reached from inside
    // the hook can undo them.
    c.live_ = true;
    for (std::size_t h = 0; h < kHookCount; ++h)
        if (!(c.lacksHooks_ & Bit(h))) l.hooks[h].Add(c, &c.hookPlaces_[h]);
    // A component that goes live twice before starting is queued twice; RunStarts skips the second
    // entry by started_.
    if (!c.started_) l.pendingStart.emplace_back(&c);
    Guarded([&] { c.Enabled(); });
}

void Lifecycle::MakeDead(Component& c) {
    // Cleared first, so that a Sleep reached from Disabled does not call the hook again.
    c.live_ = false;
    Unlist(c);
    Guarded([&] { c.Disabled(); });
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (IsBeingDestroyed(object)) return;  // called again from a hook: the first call frees it
    // From here on MayGoLive refuses every component still under this object, so waking the
    // subtree from a hook does not enable it.
    object.beingDestroyed_ = true;
    Sleep(object);
    CallDestroyed(object);
    MarkTreeDestroyed(object);
    std::unique_ptr<SceneObject> owned = object.DetachFromParent();
    owned.reset();
}

void Lifecycle::DestroyNow(Component& component) {
    const Ref<Component> self(&component);  // its hooks may destroy its object
    if (component.live_) MakeDead(component);
    // Disabled may already have freed the component, so self is tested before any field is read.
    if (self && component.created_) Guarded([&] { component.Destroyed(); });
    if (!self) return;
    MarkDestroyed(component);
    auto& list = component.owner_->components_;
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Lifecycle::RunStarts() {
    Lists& l = L();
    while (!l.pendingStart.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapped out, because a Started hook may bring more components live and append to
        // pendingStart; the outer loop starts those within this same call.
        batch.swap(l.pendingStart);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            // A component that is no longer live is dropped here; going live again queues it anew.
            if (!c || c->started_ || !c->live_ || AwaitsDestruction(*c)) continue;
            // Set before the call, so a Started that throws is not tried again.
            c->started_ = true;
            Guarded([&] { c->Started(); });
        }
    }
}

void Lifecycle::RunTicks() {
    CallEach(Hook::Tick, true, [](Component& c) { c.Tick(); });
}

void Lifecycle::RunLateTicks() {
    CallEach(Hook::LateTick, true, [](Component& c) { c.LateTick(); });
}

void Lifecycle::RunPhysicsTicks() {
    CallEach(Hook::PhysicsTick, true, [](Component& c) { c.PhysicsTick(); });
}

void Lifecycle::NotifyPaused(bool paused) {
    CallEach(Hook::Paused, false, [paused](Component& c) { c.ApplicationPaused(paused); });
}

void Lifecycle::NotifyQuitting() {
    CallEach(Hook::Quitting, false, [](Component& c) { c.ApplicationQuitting(); });
}

void Lifecycle::QueueDestroy(SceneObject& object) {
    // The flag keeps the object to one queue entry; it also stops components under it from going
    // live in the meantime.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    L().destroyObjects.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    L().destroyComponents.emplace_back(&component);
}

void Lifecycle::ProcessDestroyQueue() {
    Lists& l = L();
    // Hooks may queue more destruction, so passes repeat until both queues are empty. Components
    // go first: when a component and its own object are both queued, the component is destroyed
    // alone, then the object with what remains. An entry already freed by an earlier one yields
    // null and is skipped.
    while (!l.destroyObjects.empty() || !l.destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(l.destroyComponents);
        for (const auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(*c);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(l.destroyObjects);
        for (const auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
}

void Lifecycle::ResetLists() { L() = Lists{}; }

}  // namespace engine::detail
