// Triangle geometry on the GPU: positions and indices, drawn flat-shaded by the renderer.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Backend/Gl/Gl.h"

namespace engine::gl {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;  // three per triangle

    // A cube of edge 1 centred on the origin.
    static MeshData Cube();
};

class Mesh {
public:
    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void Draw() const;

private:
    GLuint vertexArray_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine::gl
