/*
 * Stores each pose relative to the parent and works out world values on request by recursing up
 * the owner's parent chain, so there is no cached world pose to keep in step. The tree belongs to
 * SceneObject: SetParent and SetSiblingIndex take the owner out as a unique_ptr and hand it to
 * AttachTo at its new place. World setters convert into the parent's space before storing. Pose
 * and parent changes raise changeStamp_.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"

namespace engine {

std::uint64_t Transform::changeStamp_ = 0;

namespace {
// The list that holds o: its parent's children, else its scene's roots. A detached object gets a
// static empty list, so the returned reference is valid in that case too.
const std::vector<std::unique_ptr<SceneObject>>& Siblings(const SceneObject& o) {
    static const std::vector<std::unique_ptr<SceneObject>> none;
    if (o.parent()) return o.parent()->children();
    if (o.scene()) return o.scene()->rootObjects();
    return none;
}

// A zero divisor gives 0 on that axis instead of infinity or NaN: (6, 2, 5) by (2, 0, 5) is (3, 0,
// 1).
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
    auto div = [](float x, float y) { return y == 0.f ? 0.f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const { return owner_.parent() ? &owner_.parent()->transform() : nullptr; }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of bounds");
    return owner_.children()[static_cast<std::size_t>(index)]->transform();
}

// Goes down one level per path part and takes the first child of that name without backtracking:
// if two children are called A and only the second holds B, A/B finds nothing. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->owner_.children())
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        // With no slash left the path must become empty here; npos + 1 wraps to 0, which would
        // search for the same part again one level down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* parentObject = newParent ? &newParent->owner_ : nullptr;
    // Nothing here owns a detached root: whoever holds it hands it over.
    if (!owner_.parent() && !owner_.scene_) throw std::logic_error("A detached object joins a tree through SceneObject::Adopt");
    if (parentObject == owner_.parent()) return;
    if (newParent && newParent->IsChildOf(*this)) throw std::invalid_argument("Cannot parent a transform under its own child");
    // Read before detaching, while parent() still gives the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Scene* scene = owner_.scene();
    if (!scene) scene = &SceneManager::ActiveScene();
    std::unique_ptr<SceneObject> self = owner_.DetachFromParent();
    owner_.AttachTo(parentObject, scene, std::move(self));
    ++changeStamp_;
    // The setters convert through parent(), so they must run after AttachTo.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of world scale 2 is stored as 3.
        localScale_ = newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale;
    }
    // Both are no-ops for a subtree already in line with its place. Comparing the activity before and
    // after would miss a move made from a hook while that subtree is being woken or put to sleep.
    if (owner_.activeInHierarchy())
        detail::Lifecycle::Wake(owner_);
    else
        detail::Lifecycle::Sleep(owner_);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings(owner_);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    Scene* scene = owner_.scene();
    if (!scene && !owner_.parent()) return;
    SceneObject* parentObject = owner_.parent();
    std::unique_ptr<SceneObject> self = owner_.DetachFromParent();
    // Counted after the detach, so this object is excluded: of four siblings three remain, and
    // index 3 puts it last.
    const int count = static_cast<int>(parentObject ? parentObject->children().size() : scene->rootObjects().size());
    owner_.AttachTo(parentObject, scene, std::move(self), std::clamp(index, 0, count));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings(owner_).size())); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 p) {
    const Transform* parentTransform = parent();
    // Undoes the parent's translation, rotation and scale: under an unrotated root at x = 10 with
    // scale 2, world x = 14 is stored as 2.
    localPosition_ = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
    ++changeStamp_;
}

void Transform::SetRotation(const glm::quat& r) {
    const Transform* p = parent();
    // World is parent times local, so local is the parent's inverse times world; normalizing keeps
    // rounding errors from building up in the stored quaternion.
    localRotation_ = p ? glm::normalize(glm::inverse(p->rotation()) * r) : r;
    ++changeStamp_;
}

glm::mat4 Transform::localToWorldMatrix() const {
    const glm::mat4 local = Trs(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::TransformVector(glm::vec3 v) const { return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f)); }

}  // namespace engine
