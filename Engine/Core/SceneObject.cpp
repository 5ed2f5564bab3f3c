/*
 * Builds and rearranges the scene tree. Ownership passes as a unique_ptr between child lists and
 * scene root lists through AttachTo and DetachFromParent, and lifecycle hooks are triggered only
 * once the links are in place. A child has a parent_ and no scene_, a placed root the reverse, and
 * a detached root neither; scene and activity are found by walking up to the root.
 */
#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) { SetName(std::move(name)); }

// Members would otherwise be destroyed in reverse order of declaration, components before
// children; the explicit clears turn that round.
SceneObject::~SceneObject() {
    // Children first, then components, so nothing outlives what it hangs under.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return Adopt(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::make_unique<SceneObject>(std::move(name));
}

SceneObject* SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* raw = object.get();
    // Attached before waking, so that hooks already see the final parent and scene.
    raw->AttachTo(parent, parent ? nullptr : &SceneManager::ActiveScene(), std::move(object));
    detail::Lifecycle::Wake(*raw);
    return raw;
}

void SceneObject::AdoptAll(std::vector<std::unique_ptr<SceneObject>> objects, SceneObject* parent) {
    // Held as Ref because a hook of one object may destroy another that is still waiting; such an
    // object is skipped below.
    std::vector<Ref<SceneObject>> placed;
    for (auto& object : objects) {
        SceneObject* raw = object.get();
        raw->AttachTo(parent, parent ? nullptr : &SceneManager::ActiveScene(), std::move(object));
        placed.emplace_back(raw);
    }
    for (const auto& ref : placed)
        if (SceneObject* o = ref.Get()) detail::Lifecycle::Wake(*o);
}

std::vector<std::unique_ptr<SceneObject>> SceneObject::ReleaseDetachedChildren() {
    if (scene()) throw std::logic_error("ReleaseDetachedChildren needs an object that is in no scene");
    std::vector<std::unique_ptr<SceneObject>> released;
    released.swap(children_);
    // Each child becomes a detached root; its scene_ is already null because only placed roots
    // carry one.
    for (auto& child : released) child->parent_ = nullptr;
    return released;
}

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

// Out-of-range layers are pulled to the nearest end: 40 is stored as 31, -1 as 0.
void SceneObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

// Needs every flag up to the root to be set and the root to be in a scene, so a detached tree
// counts as inactive whatever its flags say.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
        if (!o->parent_) return o->scene_ != nullptr;
    }
    return false;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Compared before and after because the flag alone does not decide: under an inactive parent
    // it changes without waking or putting anything to sleep.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (!was && now) detail::Lifecycle::Wake(*this);
    if (was && !now) detail::Lifecycle::Sleep(*this);
}

void SceneObject::MarkSurvivesSceneLoads() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& persistent = SceneManager::PersistentScene();
    // Nothing to move when the root is already there or is in no scene. Otherwise the whole tree
    // moves without Wake or Sleep, since its activity stays the same.
    if (root->scene_ == &persistent || !root->scene_) return;
    std::unique_ptr<SceneObject> owned = root->DetachFromParent();
    root->AttachTo(nullptr, &persistent, std::move(owned));
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before waking, because the component's own lookups go through its owner.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy()) detail::Lifecycle::WakeComponent(*raw);
    return raw;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    // A detached root has no list that holds it; searching its own children finds no match, so the
    // result is null.
    auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    std::unique_ptr<SceneObject> self;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // The caller receives ownership and must place or keep the pointer; letting it go
            // destroys the whole subtree.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    }
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void SceneObject::AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index) {
    parent_ = parent;
    // Keeps the rule that only roots store a scene. Without a parent, scene must not be null, as
    // its root list is used next.
    scene_ = parent ? nullptr : scene;
    auto& siblings = parent ? parent->children_ : scene->roots_;
    // A negative or too large index appends: among three siblings, 1 inserts in second place,
    // while -1 and 7 go to the end.
    const auto at = (index < 0 || index > static_cast<int>(siblings.size())) ? siblings.end() : siblings.begin() + index;
    siblings.insert(at, std::move(self));
}

void Destroy(SceneObject* object) {
    if (object) detail::Lifecycle::QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component) detail::Lifecycle::QueueDestroy(*component);
}

void DestroyImmediate(SceneObject* object) {
    if (object) detail::Lifecycle::DestroyNow(*object);
}

}  // namespace engine
