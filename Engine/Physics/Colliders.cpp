/*
 * Builds the Bullet shape for each kind of collider from its local size and the object's scale.
 * Setters store the unscaled size and call ShapeChanged; MakeShape applies the scale later, so a
 * change of scale needs no change to the stored fields. The collider's centre is not applied here:
 * shapes are built about their own origin. Sizes too small for Bullet are raised to the margin.
 */
#include "Engine/Physics/Colliders.h"

#include <algorithm>
#include <stdexcept>

#include <btBulletCollisionCommon.h>

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet rounds convex shapes by their margin; keep it small so surfaces lie where they are drawn.
constexpr float kMargin = 0.001f;

float MaxAxis(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

// ---- box

void BoxCollider::Fields(FieldList<BoxCollider>& f) {
    // Brings in the base class's centre and trigger fields, which this list would otherwise lack.
    f.Base<Collider>();
    f("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale) const {
    // Bullet takes half extents. A size of (2, 0, 1) at scale (1, 1, 3) gives (1, 0.001, 1.5): the
    // flat axis is raised to the margin, and a negative size counts as positive.
    const glm::vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, glm::vec3(kMargin));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    shape->setMargin(kMargin);
    return shape;
}

// ---- sphere

void SphereCollider::Fields(FieldList<SphereCollider>& f) {
    f.Base<Collider>();
    f("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale) const {
    // Radius 0.5 at scale (1, 2, 3) becomes 1.5.
    return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * MaxAxis(scale), kMargin));
}

// ---- capsule

void CapsuleCollider::Fields(FieldList<CapsuleCollider>& f) {
    f.Base<Collider>();
    f("radius", &CapsuleCollider::radius_);
    f("height", &CapsuleCollider::height_);
    f("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) throw std::invalid_argument("A capsule's direction is 0 (x), 1 (y) or 2 (z)");
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(glm::vec3 scale) const {
    // The field list binds `direction_` directly, past the check in SetDirection, so a value out
    // of range is clamped here.
    const int axis = std::clamp(direction_, 0, 2);
    float across = 0.f;
    // The caps stay round under uneven scale by taking the larger of the two axes across the
    // capsule.
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    // For radius 0.5, height 2, axis y and scale (2, 3, 1), `across` is 2, the radius is 1 and the
    // straight part is 2 * 3 - 2 * 1 = 4.
    const float radius = std::max(std::abs(radius_) * across, kMargin);
    // The straight part between the caps; a capsule shorter than its caps is a sphere.
    const float straight = std::max(std::abs(height_) * scale[axis] - 2.f * radius, 0.f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

// ---- convex hull

void ConvexCollider::Fields(FieldList<ConvexCollider>& f) {
    f.Base<Collider>();
    f("points", &ConvexCollider::points_);
}

void ConvexCollider::SetPoints(std::vector<glm::vec3> points) {
    points_ = std::move(points);
    ShapeChanged();
}

// Each outline corner yields a bottom and a top point, so a hexagon gives 12. The outline's second
// coordinate becomes z. Point order does not matter to the hull, and an empty outline gives no
// points.
std::vector<glm::vec3> ConvexCollider::Prism(const std::vector<glm::vec2>& outline, float bottom, float top) {
    std::vector<glm::vec3> points;
    points.reserve(outline.size() * 2);
    for (glm::vec2 p : outline) {
        points.emplace_back(p.x, bottom, p.y);
        points.emplace_back(p.x, top, p.y);
    }
    return points;
}

std::vector<glm::vec2> ConvexCollider::Hexagon(float rx, float rz) {
    // Corners run around the outline from (rx, 0), through the -rz side first.
    return {{rx, 0.f}, {rx / 2, -rz}, {-rx / 2, -rz}, {-rx, 0.f}, {-rx / 2, rz}, {rx / 2, rz}};
}

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(glm::vec3 scale) const {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which would otherwise run for every point;
    // recalcLocalAabb below does it once and must come after the last point.
    for (glm::vec3 p : points_) shape->addPoint(ToBullet(p * scale), false);
    if (points_.empty()) shape->addPoint(btVector3(0, 0, 0), false);  // an empty hull is a point
    shape->recalcLocalAabb();
    shape->setMargin(kMargin);
    return shape;
}

}  // namespace engine
