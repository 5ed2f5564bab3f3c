// Component lookups relative to a component's own object: upward, downward, and among its direct
// children only.
#pragma once
#include <vector>

#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::ComponentExtensions {

// The first T on the component's object or, going upward, the nearest ancestor that has one.
template <class T>
bool TryGetComponentInParent(const engine::Component& component, T*& value, bool includeInactive = false) {
    value = component.GetComponentInParent<T>(includeInactive);
    return value != nullptr;
}

// The first T on the component's object or, depth first, its descendants.
template <class T>
bool TryGetComponentInChildren(const engine::Component& component, T*& value, bool includeInactive = false) {
    value = component.GetComponentInChildren<T>(includeInactive);
    return value != nullptr;
}

template <class T>
bool HasComponent(const engine::Component& component) {
    return component.GetComponent<T>() != nullptr;
}

inline bool CompareLayer(const engine::Component& component, int layer) { return component.gameObject().layer() == layer; }

// The T of the first direct child that has one, inactive children included; nullptr when none.
template <class T>
T* GetComponentInDirectChildren(const engine::Component& component) {
    for (const auto& child : component.gameObject().children())
        if (T* found = child->GetComponent<T>()) return found;
    return nullptr;
}

// For each direct child that has a T, in child order, its first T.
template <class T>
std::vector<T*> GetComponentsInDirectChildren(const engine::Component& component) {
    std::vector<T*> found;
    for (const auto& child : component.gameObject().children())
        if (T* t = child->GetComponent<T>()) found.push_back(t);
    return found;
}

}  // namespace Quarn::Base::ComponentExtensions
