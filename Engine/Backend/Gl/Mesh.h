// A mesh's triangles on the GPU (positions and indices), drawn flat-shaded by the renderer.
#pragma once
#include "Engine/Backend/Gl/Gl.h"
#include "Engine/Render/Mesh.h"

namespace engine::gl {

class Mesh {
public:
    explicit Mesh(const engine::Mesh& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void Draw() const;

private:
    GLuint vertexArray_ = 0, vertices_ = 0, indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine::gl
