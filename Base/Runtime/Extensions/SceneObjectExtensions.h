// Component lookups and layer tests on a scene object itself.
#pragma once
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::SceneObjectExtensions {

template <class T>
bool HasComponent(const engine::SceneObject& go) {
    return go.GetComponent<T>() != nullptr;
}

inline bool CompareLayer(const engine::SceneObject& go, int layer) { return go.layer() == layer; }

// Active objects only: the object itself first, then its descendants depth first.
template <class T>
bool TryGetComponentInChildren(const engine::SceneObject& go, T*& value) {
    value = go.GetComponentInChildren<T>(false);
    return value != nullptr;
}

// Active objects only: the object itself first, then its ancestors upward.
template <class T>
bool TryGetComponentInParent(const engine::SceneObject& go, T*& value) {
    value = go.GetComponentInParent<T>(false);
    return value != nullptr;
}

template <class T>
T* AddOrGetComponent(engine::SceneObject& go) {
    if (T* existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
}

}  // namespace Quarn::Base::SceneObjectExtensions
