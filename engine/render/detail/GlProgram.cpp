/*
 * Compiles two GLSL stages, links them and looks up uniform locations. BuildProgram returns 0 on
 * failure after logging and deletes what it had created; the caller owns a non-zero result. Locate
 * and Custom query the linked program, so it has to be set first, and locations from one program
 * are not valid for another.
 */
#include "engine/render/detail/GlProgram.h"

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::detail {

namespace {

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminating zero and is 0 without a log, so at least one
        // byte is kept; c_str() below stops at the terminator.
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Debug::LogError("shader '{}': {} stage does not compile: {}", name,
                        stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint BuildProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Bindings take effect only at link time, so they come first; a layout qualifier in the source
    // overrides them.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_normal");
    glBindAttribLocation(program, 2, "a_uv");
    glBindAttribLocation(program, 3, "a_color");
    glLinkProgram(program);
    // Attached shaders are only marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        Debug::LogError("shader '{}': does not link: {}", name, log.c_str());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void MeshProgram::Locate() {
    auto at = [this](const char* n) { return glGetUniformLocation(program, n); };
    model = at("u_model");
    viewProjection = at("u_viewProjection");
    normalMatrix = at("u_normalMatrix");
    cameraPosition = at("u_cameraPosition");
    color = at("_Color");
    emission = at("_EmissionColor");
    mainTexST = at("_MainTex_ST");
    mainTex = at("_MainTex");
    glossiness = at("_Glossiness");
    ambient = at("u_ambient");
    lit = at("u_lit");
    specular = at("u_specular");
    directionalCount = at("u_directionalCount");
    // For an array the name gives element 0, from which the whole array can be set in one call.
    directionalDirection = at("u_directionalDirection");
    directionalColor = at("u_directionalColor");
    pointCount = at("u_pointCount");
    pointPosition = at("u_pointPosition");
    pointColor = at("u_pointColor");
    pointRange = at("u_pointRange");
}

GLint MeshProgram::Custom(const std::string& name) {
    auto it = custom.find(name);
    if (it != custom.end()) return it->second;
    const GLint location = glGetUniformLocation(program, name.c_str());
    // A -1 for an unknown name is stored too, so it is queried once; GL ignores writes to -1.
    custom.emplace(name, location);
    return location;
}

}  // namespace engine::detail
