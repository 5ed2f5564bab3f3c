// Position, rotation and scale of a scene object relative to its parent, with world-space views.
#pragma once
#include <cstdint>
#include <string_view>

#include "Engine/Core/Math.h"

namespace engine {

class SceneObject;

enum class Space { World = 0, Self = 1 };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }
    Transform* parent() const;
    Transform& root();
    int childCount() const;
    Transform& GetChild(int index) const;
    // A child by name, or by a path of names separated by '/'; nullptr when none.
    Transform* Find(std::string_view path) const;
    // Changes the parent (nullptr: the scene root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        ++changeStamp_;
    }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        ++changeStamp_;
    }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        ++changeStamp_;
    }
    glm::vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    glm::vec3 position() const;
    glm::quat rotation() const;
    // World scale, ignoring the skew that rotated, non-uniformly scaled parents would give.
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(const glm::quat& r);
    void SetPositionAndRotation(glm::vec3 p, const glm::quat& r) {
        SetPosition(p);
        SetRotation(r);
    }
    glm::vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }

    glm::vec3 forward() const { return rotation() * kForward; }
    glm::vec3 right() const { return rotation() * kRight; }
    glm::vec3 up() const { return rotation() * kUp; }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 TransformVector(glm::vec3 v) const;

    // Grows with every change of any transform (pose, scale or parent): caches of world poses,
    // such as the physics world's, compare it to skip work when nothing moved.
    static std::uint64_t changeStamp() { return changeStamp_; }

private:
    static std::uint64_t changeStamp_;  // one counter for all libraries: defined in Transform.cpp
    SceneObject& owner_;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
};

}  // namespace engine
