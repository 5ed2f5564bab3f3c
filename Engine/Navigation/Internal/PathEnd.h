// How far a crowd agent is from the end of its path, measured along the path (internal to
// Engine/Navigation). The end is the corridor's target: the destination for a complete path, the
// point nearest it for a partial one.
#pragma once
#include <limits>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace engine {

// The length of the agent's path from where it stands to its end. Once the crowd's look-ahead
// corners are longer than `enough`, their length is returned without walking the rest of the path.
float DistanceToPathEnd(const dtCrowdAgent& agent, const dtNavMeshQuery& query,
                        float enough = std::numeric_limits<float>::infinity());

}  // namespace engine
