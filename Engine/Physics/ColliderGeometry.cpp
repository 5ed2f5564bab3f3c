#include "Engine/Physics/ColliderGeometry.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {
namespace {

using Polygon = std::vector<glm::vec3>;

bool IsFinite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// Faces of a polyhedral shape (box, convex hull), exact.
std::vector<Polygon> PolyhedronFaces(const btPolyhedralConvexShape& shape) {
    std::vector<btVector3> points(static_cast<std::size_t>(shape.getNumVertices()));
    for (int i = 0; i < shape.getNumVertices(); ++i) shape.getVertex(i, points[static_cast<std::size_t>(i)]);
    btConvexHullComputer hull;
    hull.compute(points.data()->m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0.f, 0.f);
    std::vector<Polygon> faces;
    for (int f = 0; f < hull.faces.size(); ++f) {
        Polygon face;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.push_back(FromBullet(hull.vertices[edge->getSourceVertex()]));
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        faces.push_back(std::move(face));
    }
    return faces;
}

// Faces of a round shape (sphere, capsule): a hull of sampled support points.
std::vector<Polygon> SampledFaces(const btConvexShape& shape) {
    btShapeHull hull(&shape);
    hull.buildHull(0.f);
    std::vector<Polygon> faces;
    const btVector3* vertices = hull.getVertexPointer();
    const unsigned int* indices = hull.getIndexPointer();
    for (int i = 0; i + 2 < hull.numIndices(); i += 3)
        faces.push_back({FromBullet(vertices[indices[i]]), FromBullet(vertices[indices[i + 1]]),
                         FromBullet(vertices[indices[i + 2]])});
    return faces;
}

// The hull of the collider's shape at its object's current scale, about its centre: three points
// per triangle, wound outward.
std::vector<glm::vec3> LocalTriangles(const Collider& collider) {
    const std::unique_ptr<btCollisionShape> shape = PhysicsWorld::MakeShapeNow(collider);
    // Bullet's hull code turns coordinates into integers: a size that is not a number has no hull.
    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    if (!IsFinite(low) || !IsFinite(high)) return {};
    std::vector<Polygon> faces;
    if (const auto* polyhedron = dynamic_cast<const btPolyhedralConvexShape*>(shape.get())) faces = PolyhedronFaces(*polyhedron);
    else if (const auto* convex = dynamic_cast<const btConvexShape*>(shape.get())) faces = SampledFaces(*convex);
    if (faces.empty()) return {};

    glm::vec3 inside(0.f);
    std::size_t count = 0;
    for (const Polygon& face : faces)
        for (glm::vec3 p : face) inside += p, ++count;
    inside /= static_cast<float>(count);

    std::vector<glm::vec3> triangles;
    for (const Polygon& face : faces) {
        for (std::size_t i = 1; i + 1 < face.size(); ++i) {
            glm::vec3 a = face[0], b = face[i], c = face[i + 1];
            // The hull code does not promise a winding: turn every face away from the inside.
            if (glm::dot(glm::cross(b - a, c - a), a - inside) < 0.f) std::swap(b, c);
            triangles.insert(triangles.end(), {a, b, c});
        }
    }
    return triangles;
}

}  // namespace

// The hull is made once per shape and scale: a rebuild after a move only places it again.
void AppendColliderTriangles(const Collider& collider, std::vector<glm::vec3>& triangles) {
    const Transform& t = collider.transform();
    Collider::LocalSurface& surface = collider.surface_;
    const glm::vec3 scale = glm::abs(t.lossyScale());
    if (!surface.valid || surface.scale != scale) surface = {LocalTriangles(collider), scale, true};
    const glm::vec3 centre = t.TransformPoint(collider.center());
    const glm::quat rotation = t.rotation();
    for (glm::vec3 p : surface.triangles) triangles.push_back(centre + rotation * p);
}

}  // namespace engine
