/*
 * Holds the shader text for meshes, world-space batches, full-screen passes and the overlay.
 * kFullscreenVertex serves the sky, blur and depth-of-field stages and needs no vertex buffer,
 * since it derives its corners from gl_VertexID. Uniform names are also looked up by string in C++
 * code, so a rename has to be made on both sides. The light loops run to the given counts, which
 * must stay within 4 directional and 8 point lights. Depth of field writes its blend weight to
 * alpha, relying on source-alpha blending.
 */
#pragma once
// GLSL 330 sources of the renderer's own programs.

namespace engine::detail {

// The normal has its own matrix because u_model would tilt it under uneven scaling, and
// interpolation can shorten it, so kMeshFragment normalizes again. _MainTex_ST holds scale in xy
// and offset in zw: uv (0.5, 0.5) with (2, 2, 0.25, 0) becomes (1.25, 1.0). In the fragment stage
// a point light fades by the square of 1 - (distance / range)^2: at half range 0.75 squared leaves
// about 0.56, and at full range nothing is left.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 _MainTex_ST;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

// Blinn-Phong with directional and point lights; unlit when u_lit is 0.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform sampler2D _MainTex;
uniform float _Glossiness;
uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform int u_lit;
uniform int u_specular;
uniform int u_directionalCount;
uniform vec3 u_directionalDirection[4];
uniform vec3 u_directionalColor[4];
uniform int u_pointCount;
uniform vec3 u_pointPosition[8];
uniform vec3 u_pointColor[8];
uniform float u_pointRange[8];
out vec4 fragColor;

vec3 Shade(vec3 n, vec3 l, vec3 v, vec3 radiance, float shininess) {
    float ndl = max(dot(n, l), 0.0);
    vec3 result = radiance * ndl;
    if (u_specular == 1 && ndl > 0.0) {
        vec3 h = normalize(l + v);
        result += radiance * pow(max(dot(n, h), 0.0), shininess) * _Glossiness;
    }
    return result;
}

void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * v_color;
    vec3 color = albedo.rgb;
    if (u_lit == 1) {
        vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
        vec3 v = normalize(u_cameraPosition - v_worldPosition);
        float shininess = exp2(10.0 * _Glossiness + 1.0);
        vec3 diffuse = u_ambient;
        vec3 specular = vec3(0.0);
        for (int i = 0; i < u_directionalCount; ++i) {
            diffuse += Shade(n, -u_directionalDirection[i], v, u_directionalColor[i], shininess);
        }
        for (int i = 0; i < u_pointCount; ++i) {
            vec3 d = u_pointPosition[i] - v_worldPosition;
            float distance = length(d);
            float fade = clamp(1.0 - (distance * distance) / (u_pointRange[i] * u_pointRange[i]), 0.0, 1.0);
            diffuse += Shade(n, d / max(distance, 1e-4), v, u_pointColor[i] * fade * fade, shininess);
        }
        color = albedo.rgb * diffuse;
    }
    fragColor = vec4(color + _EmissionColor.rgb, albedo.a);
}
)";

// Sprites, particles, lines, text and debug shapes: positions already in world space.
inline constexpr const char* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// With u_coverageOnly set, the red channel is read as opacity over white, so the vertex colour
// alone gives the tint: red 0.5 with vertex colour (1, 0, 0, 0.8) yields (1, 0, 0, 0.4). The
// discard follows that product, so a faded-out vertex colour drops the pixel too, and a dropped
// pixel leaves both colour and depth untouched.
inline constexpr const char* kBatchFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_coverageOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_coverageOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * v_color;
    if (fragColor.a <= 0.002) discard;
}
)";

// A triangle covering the viewport; v_uv maps into u_uvRect of the source.
inline constexpr const char* kFullscreenVertex = R"(#version 330 core
uniform vec4 u_uvRect;
out vec2 v_uv;
out vec2 v_screen;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    v_screen = p;
    v_uv = u_uvRect.xy + p * u_uvRect.zw;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// v_screen is turned back into a point on the far plane and unprojected; the division by w must
// come before the camera position is subtracted to get the view ray. Above the horizon the blend
// is sqrt(y), so y = 0.25 is already halfway to u_sky. Below it y is scaled by 4 and capped, so y
// = -0.0625 is halfway to u_ground and -0.25 is fully ground; without the cap, mix would run past
// the end colour.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 v_screen;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 fragColor;
void main() {
    vec4 p = u_inverseViewProjection * vec4(v_screen * 2.0 - 1.0, 1.0, 1.0);
    vec3 direction = normalize(p.xyz / p.w - u_cameraPosition);
    float y = direction.y;
    vec3 color = y >= 0.0 ? mix(u_horizon, u_sky, sqrt(y)) : mix(u_horizon, u_ground, sqrt(min(-y * 4.0, 1.0)));
    fragColor = vec4(color, 1.0);
}
)";

// One pass of a separable Gaussian blur, clamped to the camera's rect of the source.
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
uniform int u_radius;
uniform vec4 u_clamp;
out vec4 fragColor;
void main() {
    float sigma = max(float(u_radius) * 0.5, 0.5);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -u_radius; i <= u_radius; ++i) {
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        vec2 uv = clamp(v_uv + u_step * float(i), u_clamp.xy, u_clamp.zw);
        sum += texture(u_source, uv) * w;
        total += w;
    }
    fragColor = sum / total;
}
)";

// Blends the blurred image over the sharp one by each pixel's circle of confusion.
inline constexpr const char* kDepthOfFieldFragment = R"(#version 330 core
in vec2 v_uv;
in vec2 v_screen;
uniform sampler2D u_blurred;
uniform sampler2D u_depth;
uniform vec4 u_depthRect;
uniform float u_near;
uniform float u_far;
uniform int u_orthographic;
uniform float u_focus;
uniform float u_cocScale;
uniform float u_maxCoc;
out vec4 fragColor;
void main() {
    float depth = texture(u_depth, u_depthRect.xy + v_screen * u_depthRect.zw).r;
    float z;
    if (u_orthographic == 1) {
        z = u_near + depth * (u_far - u_near);
    } else {
        float ndc = depth * 2.0 - 1.0;
        z = 2.0 * u_near * u_far / (u_far + u_near - ndc * (u_far - u_near));
    }
    float coc = u_cocScale * abs(z - u_focus) / max(z, 1e-4);
    fragColor = vec4(texture(u_blurred, v_uv).rgb, clamp(coc / u_maxCoc, 0.0, 1.0));
}
)";

// The screen-space overlay: positions in window pixels, a clip rect per vertex (x0, y0, x1, y1 in window
// pixels; x1 < x0 clips nothing), and the texture read as colour or as glyph coverage.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_clip;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
flat out vec4 v_clip;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_clip = a_clip;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The clip test is half-open: x from 10 to 20 keeps pixel centres 10.5 to 19.5, ten pixels, so two
// rects that share an edge do not both draw a pixel. x1 equal to x0 still counts as a clip and
// hides everything. gl_FragCoord counts from the framebuffer's lower-left corner, so clip values
// fit only while the viewport starts there and matches u_screenSize.
inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
flat in vec4 v_clip;
uniform sampler2D u_texture;
uniform int u_coverageOnly;
out vec4 fragColor;
void main() {
    if (v_clip.z >= v_clip.x &&
        (gl_FragCoord.x < v_clip.x || gl_FragCoord.x >= v_clip.z || gl_FragCoord.y < v_clip.y ||
         gl_FragCoord.y >= v_clip.w))
        discard;
    vec4 t = texture(u_texture, v_uv);
    if (u_coverageOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * v_color;
    if (fragColor.a <= 0.002) discard;
}
)";

}  // namespace engine::detail
