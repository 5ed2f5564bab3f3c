// A baked navigation mesh: the floor agents walk on, and where on it a point lies nearest. BakeNavMesh
// makes one; the library objects behind it are known to the navigation sources only.
#pragma once
#include <memory>

#include <glm/vec3.hpp>

namespace engine {

class NavMesh {
public:
    struct Detour;  // defined in Internal/DetourObjects.h

    explicit NavMesh(std::unique_ptr<Detour> detour);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The mesh point nearest `source`, when one lies within `maxDistance`.
    bool SamplePosition(glm::vec3 source, float maxDistance, glm::vec3& result) const;

    Detour& detour() const { return *detour_; }

private:
    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
