// Triangle meshes made by code and known by name: "Cube" (side 1), "Quad" (1 x 1 facing -z),
// "Plane" (10 x 10 facing +y), "Hexagon" (flat-topped, corner radius 1, facing +y) and
// "Cylinder" (radius 0.5, height 2). In data a mesh is its name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Assets/FieldList.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle, clockwise seen from the front
};

namespace Meshes {
// The named mesh, made on first use; nullptr for an unknown name.
const Mesh* Find(const std::string& name);
}  // namespace Meshes

// A mesh field: the mesh named in data, checked when the data loads.
class MeshRef {
public:
    MeshRef() = default;
    // Throws std::invalid_argument for an unknown name.
    explicit MeshRef(const std::string& name);
    const Mesh* get() const { return mesh_; }
    explicit operator bool() const { return mesh_ != nullptr; }

private:
    const Mesh* mesh_ = nullptr;
};

template <>
struct FieldCodec<MeshRef> {
    static void Read(const Json& j, MeshRef& out, ReadContext& c);
};

}  // namespace engine
