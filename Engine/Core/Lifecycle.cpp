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

}  // namespace

void Lifecycle::CallDestroyed(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_) Guarded([&] { c.Destroyed(); });
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) CallDestroyed(*object.children_[i]);
}

void Lifecycle::MarkTreeDestroyed(SceneObject& object) {
    for (const auto& c : object.components_) MarkDestroyed(*c);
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
    if (!root.activeInHierarchy()) return;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        if (!root.activeInHierarchy()) return;
        WakeComponent(*root.components_[i]);
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) Wake(*root.children_[i]);
}

void Lifecycle::Sleep(SceneObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i)
        if (root.components_[i]->live_) MakeDead(*root.components_[i]);
    for (std::size_t i = 0; i < root.children_.size(); ++i) Sleep(*root.children_[i]);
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
    Lists& l = L();
    c.live_ = false;
    if (c.liveSlot_ >= 0) {
        l.live[static_cast<std::size_t>(c.liveSlot_)] = nullptr;
        ++l.holes;
        c.liveSlot_ = -1;
    }
    Guarded([&] { c.Disabled(); });
}

void Lifecycle::DestroyNow(SceneObject& object) {
    Sleep(object);
    CallDestroyed(object);
    MarkTreeDestroyed(object);
    std::unique_ptr<SceneObject> owned = object.DetachFromParent();
    owned.reset();
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.live_) MakeDead(component);
    if (component.created_) Guarded([&] { component.Destroyed(); });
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

void ForEachStartedLive(void (*hook)(Component&)) {
    Lists& l = L();
    ++l.walking;
    const std::size_t count = l.live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = l.live[i];
        if (c && c->HasStarted()) Guarded([&] { hook(*c); });
    }
    --l.walking;
    Lifecycle::CompactLive();
}

void ForEachLiveComponent(const std::function<void(Component&)>& hook) {
    Lists& l = L();
    ++l.walking;
    const std::size_t count = l.live.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = l.live[i]) Guarded([&] { hook(*c); });
    --l.walking;
    Lifecycle::CompactLive();
}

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
