// A linked GPU program from vertex and fragment sources. Its uniforms are set by location, found
// once by name (a lookup by name costs a search in the driver on every call).
#pragma once
#include <string_view>

#include <glm/mat4x4.hpp>

#include "Engine/Backend/Gl/Gl.h"

namespace engine::gl {

class Shader {
public:
    // Compiles and links; throws BackendError with the driver's log when either fails.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    // The uniform's location; -1 when the program has no such uniform (setting it does nothing).
    GLint Location(const char* name) const;
    // Set a uniform of the program in use.
    static void Set(GLint location, const glm::mat4& value);
    static void Set(GLint location, const glm::vec3& value);
    static void Set(GLint location, int value);

private:
    GLuint program_ = 0;
};

}  // namespace engine::gl
