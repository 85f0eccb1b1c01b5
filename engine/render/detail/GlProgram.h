#pragma once
// Compiling and linking GLSL programs, with the uniform locations the renderer sets.

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::detail {

// A linked program; 0 if compiling or linking failed (logged with `name`).
GLuint BuildProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

struct MeshProgram {
    GLuint program = 0;
    GLint model = -1, viewProjection = -1, normalMatrix = -1, cameraPosition = -1;
    GLint color = -1, emission = -1, mainTexST = -1, mainTex = -1, glossiness = -1;
    GLint ambient = -1, lit = -1, specular = -1;
    GLint directionalCount = -1, directionalDirection = -1, directionalColor = -1;
    GLint pointCount = -1, pointPosition = -1, pointColor = -1, pointRange = -1;
    std::uint64_t cameraStamp = 0;  // the camera pass whose uniforms are loaded
    std::unordered_map<std::string, GLint> custom;

    void Locate();
    GLint Custom(const std::string& name);
};

class ProgramHandle {
  public:
    ProgramHandle() = default;
    explicit ProgramHandle(GLuint program) : program_(program) {}
    ~ProgramHandle() {
        if (program_) glDeleteProgram(program_);
    }
    ProgramHandle(const ProgramHandle&) = delete;
    ProgramHandle& operator=(const ProgramHandle&) = delete;
    ProgramHandle(ProgramHandle&& o) noexcept : program_(o.program_) { o.program_ = 0; }
    ProgramHandle& operator=(ProgramHandle&& o) noexcept {
        std::swap(program_, o.program_);
        return *this;
    }
    GLuint get() const { return program_; }

  private:
    GLuint program_ = 0;
};

}  // namespace engine::detail
