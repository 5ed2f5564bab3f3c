// A linked GPU program from vertex and fragment sources, with uniform setters by name.
#pragma once
#include <string_view>

#include <glm/mat4x4.hpp>

#include "Engine/Backend/Gl/Gl.h"
#include "Engine/Core/Color.h"

namespace engine::gl {

class Shader {
public:
    // Compiles and links; throws BackendError with the driver's log when either fails.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const Color& value) const;
    void Set(const char* name, int value) const;

private:
    GLuint program_ = 0;
};

}  // namespace engine::gl
