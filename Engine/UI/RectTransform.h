// The rectangle of a user-interface element inside its parent's rectangle. Anchors are fractions
// of the parent rectangle; the element's size is the anchors' span plus sizeDelta; its pivot (a
// fraction of its own rectangle) sits at anchoredPosition from the anchors' reference point. The
// object's transform keeps the truth: anchoredPosition is read from and written to its local
// position, so code that moves the transform moves the element. The anchoredPosition given in
// data is applied when the element is created. Local scale is the transform's.
#pragma once
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

// x and y of the lower left corner (relative to the pivot), width and height.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform final : public Component {
public:
    // The rectangle in the object's local space (the pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 delta) { sizeDelta_ = delta; }
    // Sets sizeDelta so that the element has this size with its current anchors.
    void SetSize(glm::vec2 size);
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // Corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The rectangle of the parent element; nullptr at the top.
    RectTransform* parentRect() const;

    static void Fields(FieldList<RectTransform>& f);

protected:
    void Created() override;

private:
    // The anchors' reference point in the parent's local space.
    glm::vec2 AnchorReference() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    glm::vec2 initialAnchoredPosition_{0.f};
};

}  // namespace engine
