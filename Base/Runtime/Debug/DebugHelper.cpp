/*
 * Draws boxes and the volume swept by a box cast as debug lines. A DebugBox holds a centre and
 * corners relative to it, so turning and placing it are separate steps. The DrawBox overloads all
 * end in the one that takes a DebugBox, and the cast drawing uses it for its start and end boxes.
 */
#include "Base/Runtime/Debug/DebugHelper.h"

#include <glm/geometric.hpp>

#include "Engine/Debug/DebugLines.h"

namespace Quarn::Base::Runtime::Debug {
namespace {

// Divides by the length above 1e-5; shorter vectors give zero.
glm::vec3 Normalized(glm::vec3 v) {
    // The threshold avoids dividing by zero, which would spread NaN into every point computed from
    // the direction.
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.f);
}

}  // namespace

// The delegated constructor sets the unrotated corners first, since Rotate turns whatever they
// currently hold; repeated calls therefore add up.
DebugHelper::DebugBox::DebugBox(glm::vec3 origin, glm::vec3 halfExtents, const glm::quat& orientation)
    : DebugBox(origin, halfExtents) {
    Rotate(orientation);
}

// Front is the negative z side: half extents (1, 2, 3) put the front top left corner at (-1, 2,
// -3) from the centre.
DebugHelper::DebugBox::DebugBox(glm::vec3 origin, glm::vec3 halfExtents)
    : localFrontTopLeft_(-halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontTopRight_(halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontBottomLeft_(-halfExtents.x, -halfExtents.y, -halfExtents.z),
      localFrontBottomRight_(halfExtents.x, -halfExtents.y, -halfExtents.z),
      origin_(origin) {}

// The corners are relative to the centre, so a zero pivot turns the box in place and origin_ stays
// unchanged.
void DebugHelper::DebugBox::Rotate(const glm::quat& orientation) {
    const glm::vec3 pivot(0.f);
    localFrontTopLeft_ = RotatePointAroundPivot(localFrontTopLeft_, pivot, orientation);
    localFrontTopRight_ = RotatePointAroundPivot(localFrontTopRight_, pivot, orientation);
    localFrontBottomLeft_ = RotatePointAroundPivot(localFrontBottomLeft_, pivot, orientation);
    localFrontBottomRight_ = RotatePointAroundPivot(localFrontBottomRight_, pivot, orientation);
}

void DebugHelper::DrawBox(const Math::Box& box, engine::Color color, float duration, bool depthTest) {
    DrawBox(DebugBox(box.center, box.halfExtents, box.rotation), color, duration, depthTest);
}

void DebugHelper::DrawBox(glm::vec3 origin, glm::vec3 halfExtents, const glm::quat& orientation, engine::Color color,
                          float duration, bool depthTest) {
    DrawBox(DebugBox(origin, halfExtents, orientation), color, duration, depthTest);
}

void DebugHelper::DrawBox(const DebugBox& box, engine::Color color, float duration, bool depthTest) {
    // Four front edges, four back edges and four that join the faces, each listed once.
    const glm::vec3 edges[12][2] = {
        {box.frontTopLeft(), box.frontTopRight()},     {box.frontTopRight(), box.frontBottomRight()},
        {box.frontBottomRight(), box.frontBottomLeft()}, {box.frontBottomLeft(), box.frontTopLeft()},
        {box.backTopLeft(), box.backTopRight()},       {box.backTopRight(), box.backBottomRight()},
        {box.backBottomRight(), box.backBottomLeft()}, {box.backBottomLeft(), box.backTopLeft()},
        {box.frontTopLeft(), box.backTopLeft()},       {box.frontTopRight(), box.backTopRight()},
        {box.frontBottomRight(), box.backBottomRight()}, {box.frontBottomLeft(), box.backBottomLeft()},
    };
    for (const auto& edge : edges) engine::DebugLines::Draw(edge[0], edge[1], color, duration, depthTest);
}

void DebugHelper::DrawBoxCastBox(glm::vec3 origin, glm::vec3 halfExtents, const glm::quat& orientation,
                                 glm::vec3 direction, float distance, engine::Color color) {
    // Unit length makes distance the real travel: direction (0, 0, 2) with distance 3 moves the
    // end box by (0, 0, 3). A zero direction leaves both boxes in the same place.
    direction = Normalized(direction);
    const DebugBox start(origin, halfExtents, orientation);
    const DebugBox end(origin + direction * distance, halfExtents, orientation);
    const glm::vec3 joins[8][2] = {
        {start.backBottomLeft(), end.backBottomLeft()},   {start.backBottomRight(), end.backBottomRight()},
        {start.backTopLeft(), end.backTopLeft()},         {start.backTopRight(), end.backTopRight()},
        {start.frontTopLeft(), end.frontTopLeft()},       {start.frontTopRight(), end.frontTopRight()},
        {start.frontBottomLeft(), end.frontBottomLeft()}, {start.frontBottomRight(), end.frontBottomRight()},
    };
    // One line per corner; start and end share extents and orientation, so these lines run
    // parallel to the cast.
    for (const auto& join : joins) engine::DebugLines::Draw(join[0], join[1], color);
    DrawBox(start, color, 0.f, false);
    DrawBox(end, color, 0.f, false);
}

// Gives the centre of the cast shape at the hit: origin (1, 0, 0), direction (0, 0, 4) and hit
// distance 2.5 give (1, 0, 2.5).
glm::vec3 DebugHelper::CastCenterOnCollision(glm::vec3 origin, glm::vec3 direction, float hitInfoDistance) {
    return origin + Normalized(direction) * hitInfoDistance;
}

// The rotation acts about zero, so the pivot is subtracted first and added back after: point (2,
// 0, 0) turned 180 degrees about y around pivot (1, 0, 0) lands at (0, 0, 0).
glm::vec3 DebugHelper::RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, const glm::quat& rotation) {
    return pivot + rotation * (point - pivot);
}

}  // namespace Quarn::Base::Runtime::Debug
