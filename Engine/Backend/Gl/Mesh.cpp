/*
 * Uploads a mesh's positions and indices once and records their layout in a vertex array, so that
 * a draw only refills the instance buffer and issues one call. The constructor, Draw and the
 * destructor all need the OpenGL context to be current.
 */
#include "Engine/Backend/Gl/Mesh.h"

#include <cstddef>
#include <cstdint>

namespace engine::gl {
namespace {

// Where the mesh shader reads each vertex and instance attribute.
constexpr GLuint kPosition = 0, kModelColumns = 1, kColour = 5;

// The attribute reads from whatever buffer is bound to GL_ARRAY_BUFFER at this call, so instances_
// must be bound first. Divisor 1 advances it once per instance instead of once per vertex.
void PerInstance(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

}  // namespace

Mesh::Mesh(const engine::Mesh& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.positions.size() * sizeof(glm::vec3)),
                 data.positions.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A matrix attribute takes one location per column: 1 to 4, at 0, 16, 32 and 48 bytes into the
    // model, which leaves 5 for the colour.
    for (GLuint column = 0; column < 4; ++column)
        PerInstance(kModelColumns + column, 4, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    PerInstance(kColour, 4, offsetof(MeshInstance, colour));
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // The index buffer stays bound until here because the vertex array remembers that binding.
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Mesh::Draw(std::span<const MeshInstance> instances) const {
    if (instances.empty()) return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

}  // namespace engine::gl
