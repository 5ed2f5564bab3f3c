// A node of the scene tree: name, layer, active flag, transform, ordered children and components.
// A scene owns its root objects; an object owns its children and components. Hold other objects
// through engine::Ref, which turns missing once they are destroyed.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    // A new, active object at the root of the active scene, or under `parent`.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // A new object in no scene; no hook runs until it is adopted (see Adopt).
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    // Places a detached tree under `parent` (nullptr: the active scene's root) and wakes it.
    static SceneObject* Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    // Places several detached trees first and only then wakes them, in order, so that every one of
    // them can be found from the hooks of the others (what loading a scene needs).
    static void AdoptAll(std::vector<std::unique_ptr<SceneObject>> objects, SceneObject* parent = nullptr);
    // Takes the children out of a detached object (one in no scene), without any hook.
    std::vector<std::unique_ptr<SceneObject>> ReleaseDetachedChildren();

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    Scene* scene() const;

    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Moves the object's root to the scene that survives scene loads.
    void MarkSurvivesSceneLoads();
    bool IsPendingDestroy() const { return pendingDestroy_; }
    // Inside DestroyImmediate or the end-of-frame destruction, while its hooks run.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first component that is a T (its class or a derived one); nullptr when none.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The first component whose class is exactly T.
    template <class T>
    T* GetComponentExact() const {
        for (const auto& c : components_)
            if (ClassOf(*c) == typeid(T)) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, pre-order, starting with this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors upward.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Transform;
    friend class Scene;
    friend struct detail::Lifecycle;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }

    std::unique_ptr<SceneObject> DetachFromParent();
    void AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index = -1);

    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children ask their root
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool beingDestroyed_ = false;
};

// Destruction is deferred to the end of the frame; Disabled runs before Destroyed.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Destroys at once; for engine internals and tests.
void DestroyImmediate(SceneObject* object);

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
