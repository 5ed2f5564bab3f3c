/*
 * Draws one resource into a grid cell. Init reads the resource's configuration once and passes its
 * transform on to the icon; each of the three views is optional and skipped when not assigned.
 */
#include "Base/Runtime/UI/ResourceContainer.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Runtime::UI {
namespace {

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
bool IsSet(glm::vec3 v) { return glm::dot(v, v) >= 1e-10f; }

// An all-zero rotation is what an unset placement carries: no rotation, not a degenerate one.
bool IsSet(const glm::quat& q) {
    const bool allZero = q.x == 0.f && q.y == 0.f && q.z == 0.f && q.w == 0.f;
    // The dot product with the identity is just w, the cosine of half the angle: a quarter turn
    // gives about 0.707 and is set, while turns below roughly 0.16 degrees count as none.
    return !allZero && glm::dot(q, glm::quat(1.f, 0.f, 0.f, 0.f)) <= 0.999999f;
}

}  // namespace

void ResourceContainer::Fields(engine::FieldList<ResourceContainer>& f) {
    f("icon", &ResourceContainer::icon);
    f("text", &ResourceContainer::text);
    f("background", &ResourceContainer::background);
}

void ResourceContainer::Init(const IResource& shown) {
    resource = &shown;
    const ResourceConfig config = shown.GetResourceConfig();
    if (icon) icon->SetSprite(config.Icon);
    if (background) background->SetColor(config.BackgroundColor);
    // An amount of 5 reads "x5"; 1, 0 and negative amounts show no text.
    if (text) text->SetText(config.Amount < 2 ? std::string() : "x" + std::to_string(config.Amount));
    ApplyTransformOperations(config.TransformData);
}

void ResourceContainer::ApplyTransformOperations(const Quarn::Base::TransformData& animationTransform) {
    if (!icon) return;
    engine::Transform& t = icon->transform();
    if (IsSet(animationTransform.Scale)) t.SetLocalScale(animationTransform.Scale);
    if (IsSet(animationTransform.Rotation)) t.SetRotation(animationTransform.Rotation);
    if (IsSet(animationTransform.Position)) t.SetLocalPosition(animationTransform.Position);
}

}  // namespace Quarn::Base::Runtime::UI
