#include "Engine/Core/Lifecycle.h"

#include <vector>

#include "Engine/Core/Scene.h"

namespace engine::detail {
namespace {
struct Lists {
    std::vector<Component*> live;  // holes are nullptr until compaction
    int holes = 0;
    int walking = 0;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<SceneObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
};

Lists& L() {
    static Lists lists;
    return lists;
}

bool IsBeingDestroyed(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->IsBeingDestroyed()) return true;
    return false;
}
}  // namespace

void Lifecycle::Unlist(Component& c) {
    Lists& l = L();
    if (c.liveSlot_ < 0) return;
    l.live[static_cast<std::size_t>(c.liveSlot_)] = nullptr;
    ++l.holes;
    c.liveSlot_ = -1;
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
        c.created_ = true;
        Guarded([&] { c.Created(); });
    }
    if (c.enabled_ && !c.live_ && !c.pendingDestroy_ && c.owner_->activeInHierarchy()) MakeLive(c);
}

void Lifecycle::Wake(SceneObject& root) {
    const Ref<SceneObject> self(&root);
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
    c.live_ = true;
    c.liveSlot_ = static_cast<int>(l.live.size());
    l.live.push_back(&c);
    if (!c.started_) l.pendingStart.emplace_back(&c);
    Guarded([&] { c.Enabled(); });
}

void Lifecycle::MakeDead(Component& c) {
    c.live_ = false;
    Unlist(c);
    Guarded([&] { c.Disabled(); });
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (IsBeingDestroyed(object)) return;  // called again from a hook: the first call frees it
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
        batch.swap(l.pendingStart);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            Guarded([&] { c->Started(); });
        }
    }
}

void Lifecycle::CompactLive() {
    Lists& l = L();
    if (l.walking > 0 || l.holes == 0) return;
    std::erase(l.live, nullptr);
    for (std::size_t i = 0; i < l.live.size(); ++i) l.live[i]->liveSlot_ = static_cast<int>(i);
    l.holes = 0;
}

namespace {
// Components made live during the walk are not visited; ones that die during it are skipped.
template <class Hook>
void WalkLive(bool startedOnly, const Hook& hook) {
    Lists& l = L();
    ++l.walking;
    const std::size_t count = l.live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = l.live[i];
        if (c && (!startedOnly || c->HasStarted())) Guarded([&] { hook(*c); });
    }
    --l.walking;
    Lifecycle::CompactLive();
}
}  // namespace

void ForEachStartedLive(void (*hook)(Component&)) { WalkLive(true, hook); }

void ForEachLiveComponent(const std::function<void(Component&)>& hook) { WalkLive(false, hook); }

void Lifecycle::QueueDestroy(SceneObject& object) {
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
    CompactLive();
}

void Lifecycle::ResetLists() { L() = Lists{}; }

}  // namespace engine::detail
