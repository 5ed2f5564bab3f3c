/*
 * Pairs a finished Detour mesh with the one query object used on it, and answers nearest-point
 * requests through FindNearestPoly.
 */
#include "Engine/Navigation/NavMesh.h"

#include <new>

#include <glm/geometric.hpp>

#include "Engine/Navigation/Internal/DetourObjects.h"
#include "Engine/Navigation/Internal/NearestPoly.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 2048;

}  // namespace

std::unique_ptr<NavMesh> MakeNavMesh(DetourMeshPtr mesh) {
    auto detour = std::make_unique<NavMesh::Detour>();
    detour->query.reset(dtAllocNavMeshQuery());
    if (!detour->query || dtStatusFailed(detour->query->init(mesh.get(), kMaxSearchNodes))) throw std::bad_alloc();
    // The query keeps a raw pointer to the mesh; moving the owning pointer leaves that address
    // unchanged.
    detour->mesh = std::move(mesh);
    return std::make_unique<NavMesh>(std::move(detour));
}

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
NavMesh::~NavMesh() = default;

bool NavMesh::SamplePosition(glm::vec3 source, float maxDistance, glm::vec3& result) const {
    // Written so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.f)) return false;
    glm::vec3 nearest;
    if (!FindNearestPoly(*detour_->query, detour_->filter, source, glm::vec3(maxDistance), nearest)) return false;
    // The search box reaches past the distance at its corners: for a distance of 1, a corner is
    // about 1.73 away.
    if (glm::length(nearest - source) > maxDistance) return false;
    result = nearest;
    return true;
}

}  // namespace engine
