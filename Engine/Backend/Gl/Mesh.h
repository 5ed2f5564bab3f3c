// A mesh's triangles on the GPU (positions and indices), drawn flat-shaded by the renderer: many
// copies in one draw call, each with its own place and colour.
#pragma once
#include <span>

#include <glm/mat4x4.hpp>

#include "Engine/Backend/Gl/Gl.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Mesh.h"

namespace engine::gl {

// One drawn copy of a mesh: where it stands in the world and its colour.
struct MeshInstance {
    glm::mat4 model{1.f};
    Color colour;
};

class Mesh {
public:
    explicit Mesh(const engine::Mesh& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Draws every instance, in order, with the program in use (the renderer's mesh shader).
    void Draw(std::span<const MeshInstance> instances) const;

private:
    GLuint vertexArray_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine::gl
