// Instantiating templates, and typed template references: a Prefab<Unit> field names a template
// whose root carries a Unit, as a path string in data.
#pragma once
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/SceneObject.h"

namespace engine {

// Builds the template's object tree under `parent` (nullptr: the active scene's root), resolves its
// references, then wakes it (Created and Enabled run inside this call when the tree is active).
SceneObject* Instantiate(const TemplateAsset& source, SceneObject* parent = nullptr);
SceneObject* Instantiate(const TemplateAsset& source, glm::vec3 position, const glm::quat& rotation,
                         SceneObject* parent = nullptr);

template <class T>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const TemplateAsset* source) : source_(source) {}
    static Prefab Load(std::string_view path) { return Prefab(&AssetDatabase::LoadTemplate(path)); }

    explicit operator bool() const { return source_ != nullptr; }
    const TemplateAsset* source() const { return source_; }
    const std::string& path() const {
        static const std::string none;
        return source_ ? source_->path() : none;
    }
    // The template's root T as designed, for reading its values without instantiating: it lives in
    // a detached tree that never wakes.
    const T* Get() const { return source_ ? source_->Prototype().template GetComponent<T>() : nullptr; }
    const T* operator->() const {
        const T* t = Get();
        if (!t) throw MissingReferenceError("The template is not assigned");
        return t;
    }

    friend bool operator==(const Prefab& a, const Prefab& b) { return a.source_ == b.source_; }

private:
    const TemplateAsset* source_ = nullptr;
};

template <class T>
T* Instantiate(const Prefab<T>& prefab, SceneObject* parent = nullptr) {
    if (!prefab) throw MissingReferenceError("The template to instantiate is not assigned");
    return Instantiate(*prefab.source(), parent)->template GetComponent<T>();
}

template <class T>
T* Instantiate(const Prefab<T>& prefab, glm::vec3 position, const glm::quat& rotation, SceneObject* parent = nullptr) {
    if (!prefab) throw MissingReferenceError("The template to instantiate is not assigned");
    return Instantiate(*prefab.source(), position, rotation, parent)->template GetComponent<T>();
}

}  // namespace engine
