/*
 * Converts between anchor-based layout values and the transform's local position. Sizes are worked
 * out on demand by climbing the parent rectangles, up to a root canvas or an element without one,
 * so a parent's new size reaches its children without being pushed. Positions pass through
 * AnchorReference both ways, so the same local position reads differently once the anchors change.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace engine {

void RectTransform::Fields(FieldList<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin_);
    f("anchorMax", &RectTransform::anchorMax_);
    f("pivot", &RectTransform::pivot_);
    f("sizeDelta", &RectTransform::sizeDelta_);
    f("anchoredPosition", &RectTransform::initialAnchoredPosition_);
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    glm::vec2 size = sizeDelta_;
    // A root canvas ignores sizeDelta_. Otherwise a parent 400 wide, anchors 0 to 1 and a delta of
    // -20 give -20 + 400 * 1 = 380.
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) size = canvas->size();
    else if (const RectTransform* parent = parentRect()) size += parent->size() * (anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Read before the anchors change, since it is relative to them; writing it back keeps the
    // offset and moves the element.
    const glm::vec2 position = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(position);
}

void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = parentRect();
    sizeDelta_ = size - (parent ? parent->size() * (anchorMax_ - anchorMin_) : glm::vec2(0.f));
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.f);
    const Rect p = parent->rect();
    // With a parent spanning -200 to 200, anchors 0.25 and 0.75 and pivot 0.5 give -200 + 400 *
    // 0.5 = 0.
    return p.min() + p.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 local = AnchorReference() + position;
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.f}), t.TransformPoint({r.x, r.y + r.height, 0.f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.f}), t.TransformPoint({r.x + r.width, r.y, 0.f})};
}

void RectTransform::Created() {
    // A root canvas places itself.
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) SetAnchoredPosition(initialAnchoredPosition_);
}

}  // namespace engine
