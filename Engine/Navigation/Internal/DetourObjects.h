// The Detour objects behind NavMesh and Crowd (internal to Engine/Navigation: only its sources, and
// the tests and benchmarks that look at the bare library, see Detour's headers).
#pragma once
#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavMesh.h"

namespace engine {

// Frees an object of the navigation libraries with the library's own function.
template <class T, void (*Free)(T*)>
struct FreeWith {
    void operator()(T* p) const { Free(p); }
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, FreeWith<dtNavMesh, dtFreeNavMesh>>;
using DetourQueryPtr = std::unique_ptr<dtNavMeshQuery, FreeWith<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using DetourCrowdPtr = std::unique_ptr<dtCrowd, FreeWith<dtCrowd, dtFreeCrowd>>;

struct NavMesh::Detour {
    DetourMeshPtr mesh;
    // One query serves sampling and the crowd on this mesh: the engine runs on one thread and no
    // query calls another.
    DetourQueryPtr query;
    dtQueryFilter filter;  // every polygon
};

// A mesh with its query; throws std::bad_alloc when Detour cannot make the query.
std::unique_ptr<NavMesh> MakeNavMesh(DetourMeshPtr mesh);

struct Crowd::Detour {
    DetourCrowdPtr crowd;
    dtCrowdAgent& agent(int index) const { return *crowd->getEditableAgent(index); }
};

inline glm::vec3 FromDetour(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine
