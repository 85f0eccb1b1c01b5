#pragma once
// A GLSL 330 program given as source text, compiled by the renderer the first time a material uses it.
// The renderer feeds every program the same inputs, so custom shaders can use any of them:
//   attributes  0 a_position, 1 a_normal, 2 a_uv, 3 a_color
//   uniforms    mat4 u_model, u_viewProjection; mat3 u_normalMatrix; vec3 u_cameraPosition;
//               vec4 _Color, _EmissionColor, _MainTex_ST; sampler2D _MainTex; float _Glossiness;
//               vec3 u_ambient; int u_directionalCount; vec3 u_directionalDirection[4],
//               u_directionalColor[4]; int u_pointCount; vec3 u_pointPosition[8], u_pointColor[8]; float
//               u_pointRange[8]
// plus the material's own float and colour properties by name. Compile errors are logged with the name and
// the material then draws with the built-in unlit shader.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Shader {
  public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);

    const std::string& name() const { return name_; }
    const std::string& vertexSource() const { return vertex_; }
    const std::string& fragmentSource() const { return fragment_; }
    std::uint64_t id() const { return id_; }

  private:
    std::string name_, vertex_, fragment_;
    std::uint64_t id_;
};

}  // namespace engine
