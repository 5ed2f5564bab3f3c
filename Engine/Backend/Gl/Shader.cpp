/*
 * Compiles two sources, links them into one program and sets its uniforms. Each compile and the
 * link go through Check, which deletes the failed object and throws, so the constructor only has
 * to clean up what else exists at that moment. The Set functions act on whichever program is
 * current, so Use comes first.
 */
#include "Engine/Backend/Gl/Shader.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "Engine/Backend/Backend.h"

namespace engine::gl {
namespace {

// Throws with the driver's log when `object` (a shader or a program) failed its step.
void Check(GLuint object, bool isProgram, const char* failure) {
    GLint ok = 0;
    if (isProgram) glGetProgramiv(object, GL_LINK_STATUS, &ok);
    else glGetShaderiv(object, GL_COMPILE_STATUS, &ok);
    if (ok) return;
    // The log has to be read before the object is deleted; a longer one is cut to 1023 characters.
    char log[1024] = {};
    if (isProgram) glGetProgramInfoLog(object, sizeof log, nullptr, log);
    else glGetShaderInfoLog(object, sizeof log, nullptr, log);
    if (isProgram) glDeleteProgram(object);
    else glDeleteShader(object);
    throw BackendError(std::string(failure) + log);
}

GLuint Compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so the length is passed along.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    Check(shader, false, "shader does not compile: ");
    return shader;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Check has already deleted the fragment shader; only the vertex shader is left to
        // release.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go when the program does. Marking them
    // before the link check means a failed link leaves neither behind.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    Check(program_, true, "shader does not link: ");
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use() const { glUseProgram(program_); }

GLint Shader::Location(const char* name) const { return glGetUniformLocation(program_, name); }

// GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
void Shader::Set(GLint location, const glm::mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); }
void Shader::Set(GLint location, const glm::vec3& value) { glUniform3f(location, value.x, value.y, value.z); }
void Shader::Set(GLint location, int value) { glUniform1i(location, value); }

}  // namespace engine::gl
