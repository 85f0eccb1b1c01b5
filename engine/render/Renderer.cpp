/*
 * Draws a RenderFrame with OpenGL: the cameras' meshes, sprites, particles, lines and text go into
 * an off-screen scene buffer or a camera's own target, the scene buffer is stretched to the
 * window, and the overlay is drawn on top at window size. Renderer forwards to RendererImpl, which
 * owns the GL objects and needs a current GL context from construction to destruction. Uploaded
 * meshes, textures and atlases are cached by id, refreshed when a version changes and dropped
 * after long disuse. The passes share GL state and scratch vectors, so their order matters.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/FrameBuffer.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlReadback.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace detail {

namespace {

// Tested only when Evict runs, every 120th frame, so an unused copy lives 301 to 420 frames past
// its last use. One last used in frame 60 survives the check at 360, since 60 + 300 is not below
// 360, and goes at 480.
constexpr std::uint64_t kEvictAfterFrames = 300;  // GPU copies unused this long are released
// Sizes the arrays that GatherLights fills and LoadCameraUniforms uploads, so the light arrays in
// a mesh shader should match it.
constexpr int kMaxDirectionalLights = 4;
// A ceiling on top of the quality level's own limit: a level asking for 12 point lights would
// still get 8, because the arrays hold no more.
constexpr int kMaxPointLights = 8;

// GPU copy of one Mesh, with its sub-meshes joined in a single index buffer. It owns its GL names,
// so copying is deleted: the destructor of a copy would free buffers still in use. The cache map
// builds it in place.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Mesh version last uploaded. UseMesh returns early when the versions are equal, so a mesh
    // must report something other than 0 for its first upload to happen.
    std::uint64_t version = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> subMeshes;  // first index, count
    std::uint64_t lastUsed = 0;

    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    // Runs on eviction and when the renderer is destroyed; the GL context must be current in both
    // cases.
    ~GpuMesh() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
    }
};

// GPU copy of a Texture2D or of a glyph atlas. An atlas leaves filter and wrap at -1, because
// UseAtlas sets its sampling once, when the texture is created.
struct GpuTexture {
    GLuint texture = 0;
    std::uint64_t version = 0;
    // Sampling settings last sent to GL, as enum values; -1 means none sent yet, so the first use
    // sends them.
    int filter = -1, wrap = -1;
    std::uint64_t lastUsed = 0;

    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() {
        if (texture) glDeleteTextures(1, &texture);
    }
};

struct GpuProgram {
    ProgramHandle handle;
    MeshProgram info;
    // Remembers a failed build, so that UseProgram falls back at once instead of compiling the
    // same source again for each draw.
    bool failed = false;
};

// Nine packed floats, 36 bytes. The constructor describes them to GL by the offsets of x, u and r,
// so v must stay right after u, and g, b, a right after r.
struct BatchVertex {
    float x, y, z, u, v, r, g, b, a;
};

// The clip rectangle travels with each vertex, so quads with different clips can share one draw
// call. The groups of 2, 2, 4 and 4 floats must match overlaySizes in the constructor.
struct OverlayVertex {
    float x, y, u, v, r, g, b, a, clipX0, clipY0, clipX1, clipY1;
};

// One sub-mesh to draw for the current camera. The pointers reach into the RenderFrame and its
// materials, so an entry is valid only during the Render call that made it.
struct DrawEntry {
    const DrawItem* item;
    const Material* material;
    int subMesh;
    float distance;
};

// The normal matrix: the cofactor matrix of the upper 3x3, which is the inverse transpose up to a scale
// that the shader's normalize removes.
void NormalMatrix(const Matrix4x4& m, float out[9]) {
    const float a = m(0, 0), b = m(0, 1), c = m(0, 2);
    const float d = m(1, 0), e = m(1, 1), f = m(1, 2);
    const float g = m(2, 0), h = m(2, 1), i = m(2, 2);
    // Column-major 3x3 of cofactors.
    out[0] = e * i - f * h;
    out[1] = -(d * i - f * g);
    out[2] = d * h - e * g;
    out[3] = -(b * i - c * h);
    out[4] = a * i - c * g;
    out[5] = -(a * h - b * g);
    out[6] = b * f - c * e;
    out[7] = -(a * f - c * d);
    out[8] = a * e - b * d;
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

class RendererImpl {
  public:
    // Builds the programs, the two streaming vertex layouts and the fallback textures.
    // glVertexAttribPointer records the buffer bound at that moment in the bound VAO, so both are
    // bound before the attributes are described; later draws bind the VAO and refill the same
    // buffer.
    explicit RendererImpl(GraphicsDevice& device) : device_(device) {
        meshProgram_.handle = ProgramHandle(BuildProgram("built-in mesh", kMeshVertex, kMeshFragment));
        meshProgram_.info.program = meshProgram_.handle.get();
        meshProgram_.info.Locate();
        batchProgram_ = ProgramHandle(BuildProgram("built-in batch", kBatchVertex, kBatchFragment));
        skyProgram_ = ProgramHandle(BuildProgram("built-in sky", kFullscreenVertex, kSkyFragment));
        blurProgram_ = ProgramHandle(BuildProgram("built-in blur", kFullscreenVertex, kBlurFragment));
        dofProgram_ =
            ProgramHandle(BuildProgram("built-in depth of field", kFullscreenVertex, kDepthOfFieldFragment));

        // Full-screen passes take no vertex data, but a core profile refuses to draw without a
        // VAO, so an empty one is kept for them.
        glGenVertexArrays(1, &emptyVao_);
        glGenVertexArrays(1, &batchVao_);
        glGenBuffers(1, &batchVbo_);
        glBindVertexArray(batchVao_);
        glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), nullptr);
        // Locations 0, 2 and 3 are the position, uv and colour slots of the mesh layout in
        // UseMesh. Location 1, the normal there, stays disabled.
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                              reinterpret_cast<void*>(offsetof(BatchVertex, u)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                              reinterpret_cast<void*>(offsetof(BatchVertex, r)));
        overlayProgram_ = ProgramHandle(BuildProgram("built-in overlay", kOverlayVertex, kOverlayFragment));
        glGenVertexArrays(1, &overlayVao_);
        glGenBuffers(1, &overlayVbo_);
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        const int overlaySizes[4] = {2, 2, 4, 4};
        const std::size_t overlayOffsets[4] = {offsetof(OverlayVertex, x), offsetof(OverlayVertex, u),
                                               offsetof(OverlayVertex, r), offsetof(OverlayVertex, clipX0)};
        for (int a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, overlaySizes[a], GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                                  reinterpret_cast<void*>(overlayOffsets[a]));
        }
        glBindVertexArray(0);

        const std::uint8_t white[4] = {255, 255, 255, 255};
        // Takes the place of a missing texture, so untextured items go through the same shaders
        // and batches as textured ones.
        whiteTexture_ = MakeTexture(1, 1, white, GL_NEAREST);
        // Soft round dot for particles without a texture. Alpha falls with distance from the
        // centre, is multiplied by 1.6 and capped at 1, so the dot is solid out to 0.375 of its
        // radius. At 0.75 it is 0.25 * 1.6 = 0.4, stored as 102, and past the edge it is 0.
        std::vector<std::uint8_t> dot(32 * 32 * 4);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Adding 0.5 samples texel centres, which keeps the dot symmetric: x = 0 gives
                // -0.96875 and x = 31 gives 0.96875.
                const float dx = (x + 0.5f) / 16.0f - 1.0f, dy = (y + 0.5f) / 16.0f - 1.0f;
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                std::uint8_t* p = &dot[(y * 32 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(std::lround(std::min(1.0f, a * 1.6f) * 255.0f));
            }
        }
        dotTexture_ = MakeTexture(32, 32, dot.data(), GL_LINEAR);
        batch_.reserve(4096);
    }

    // Frees the names held as plain integers. The cached copies delete theirs in their own
    // destructors, which run after this body, so the GL context must stay current until the whole
    // object is gone.
    ~RendererImpl() {
        glDeleteVertexArrays(1, &emptyVao_);
        glDeleteVertexArrays(1, &batchVao_);
        glDeleteBuffers(1, &batchVbo_);
        glDeleteVertexArrays(1, &overlayVao_);
        glDeleteBuffers(1, &overlayVbo_);
        glDeleteTextures(1, &whiteTexture_);
        glDeleteTextures(1, &dotTexture_);
    }

    // A level out of range is clamped, not refused: -1 becomes 0. Nothing is rebuilt here, because
    // Render reads the level anew for the scene size, the light limit and the blur.
    void SetQualityLevel(int level) { quality_ = std::clamp(level, 0, QualitySettings::kLevelCount - 1); }
    int qualityLevel() const { return quality_; }
    const QualityLevel& quality() const { return QualitySettings::Level(quality_); }

    // With a scale of 0.75, a side of 1080 pixels becomes 810. The floor of 1 keeps a window of
    // size 0 from asking for an empty frame buffer.
    int InternalSize(int windowSize) const {
        return std::max(
            1, static_cast<int>(std::lround(static_cast<float>(windowSize) * quality().resolutionScale)));
    }
    int internalWidth() const { return InternalSize(device_.width()); }
    int internalHeight() const { return InternalSize(device_.height()); }
    const RenderStats& stats() const { return stats_; }

    // Works in three steps: cameras into the scene buffer, a blit to the window, then the overlay
    // straight onto the window, so the overlay keeps full resolution when the scene is scaled
    // down. The frame number rises first because the caches stamp their entries with it, and the
    // statistics restart so that they describe this frame alone.
    void Render(const RenderFrame& frame) {
        ++frameNumber_;
        stats_ = {};
        const int screenW = std::max(device_.width(), 1), screenH = std::max(device_.height(), 1);
        const int w = InternalSize(screenW), h = InternalSize(screenH);
        scene_.Ensure(w, h, true);

        glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo());
        glViewport(0, 0, w, h);
        // glClear obeys the scissor rectangle and the depth mask, so both are reset first; a
        // leftover of either would leave old pixels or depths behind.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // Sorts indices, since the frame is const. Cameras with a lower depth draw first and later
        // ones draw over them. The stable sort keeps frame order for equal depths, so overlapping
        // cameras do not swap places between frames.
        cameraOrder_.clear();
        for (std::size_t i = 0; i < frame.cameras.size(); ++i)
            cameraOrder_.push_back(static_cast<int>(i));
        std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(),
                         [&](int a, int b) { return frame.cameras[a].depth < frame.cameras[b].depth; });
        for (int index : cameraOrder_)
            RenderCameraPass(frame, frame.cameras[index], w, h);

        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A blit is cut by the scissor rectangle too, so the test must be off for the whole window
        // to be filled.
        glDisable(GL_SCISSOR_TEST);
        // At equal sizes texels map one to one and GL_NEAREST copies them unchanged; otherwise
        // GL_LINEAR smooths the scaling.
        glBlitFramebuffer(0, 0, w, h, 0, 0, screenW, screenH, GL_COLOR_BUFFER_BIT,
                          (w == screenW && h == screenH) ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenW, screenH);
        DrawOverlay(frame.overlay, screenW, screenH);

        // Runs after the drawing is done, when no pointer handed out by UseMesh is still held.
        if (frameNumber_ % 120 == 0) Evict();
    }

    // Returns an empty image for a texture that no camera has drawn into, because UseTarget makes
    // the frame buffer at the first draw. The size is that of the last draw, so a Resize shows up
    // here only after a camera has drawn again.
    Image ReadPixels(const RenderTexture& texture) {
        auto it = targets_.find(texture.id());
        if (it == targets_.end()) return {};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo());
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        Image image = ReadBoundFramebuffer(it->second.width(), it->second.height());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return image;
    }

  private:
    // Expects w * h * 4 tightly packed bytes and leaves the new texture bound. The caller owns the
    // returned name.
    static GLuint MakeTexture(int w, int h, const std::uint8_t* rgba, GLint filter) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // GL's default minifying filter reads mipmaps, and without them the texture would count as
        // incomplete, so a plain filter has to be set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    // ---- GPU copies of resources ----

    GpuMesh* UseMesh(const Mesh& mesh) {
        // Creates an empty entry on first use. An unordered_map keeps its elements in place when
        // it grows, so the returned pointer stays good while other meshes are added, until Evict
        // removes this one.
        GpuMesh& gpu = meshes_[mesh.id()];
        gpu.lastUsed = frameNumber_;
        if (gpu.version == mesh.version()) return &gpu;
        if (!gpu.vao) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glGenBuffers(1, &gpu.ibo);
        }
        const auto& positions = mesh.positions();
        const auto& normals = mesh.normals();
        const auto& uvs = mesh.uvs();
        const auto& colors = mesh.colors();
        // Interleaves twelve floats per vertex: position, normal, uv and colour. Arrays shorter
        // than the positions are filled up with an upward normal, a zero uv and white, so a mesh
        // with positions alone can still be drawn.
        std::vector<float> vertices;
        vertices.reserve(positions.size() * 12);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vector3 n = i < normals.size() ? normals[i] : Vector3::up();
            const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
            const Color c = i < colors.size() ? colors[i] : Color::white();
            vertices.insert(vertices.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z,
                                             uv.x, uv.y, c.r, c.g, c.b, c.a});
        }
        std::vector<std::uint32_t> indices;
        // Joins the triangle lists into one and records each range. Sub-meshes of 6 and 12 indices
        // become (0, 6) and (6, 12). The indices are copied unchanged, so they all count from the
        // mesh's first vertex.
        gpu.subMeshes.clear();
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const auto& tris = mesh.GetTriangles(s);
            gpu.subMeshes.emplace_back(static_cast<std::uint32_t>(indices.size()),
                                       static_cast<std::uint32_t>(tris.size()));
            indices.insert(indices.end(), tris.begin(), tris.end());
        }
        // The VAO is bound before the index buffer because the element buffer binding is part of
        // the VAO's state. DrawEntries depends on this: it binds the VAO alone.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = 12 * sizeof(float);
        // Component counts and float offsets for locations 0 to 3, which must agree with the
        // insertion order above. Colour, for example, starts at float 8, byte 32 of a 48-byte
        // vertex.
        const int sizes[4] = {3, 3, 2, 4};
        const int offsets[4] = {0, 3, 6, 8};
        for (int a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(
                a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(static_cast<std::uintptr_t>(offsets[a] * sizeof(float))));
        }
        // Keeps a later index buffer binding from being recorded in this mesh's VAO. The caller
        // therefore has to bind the VAO after this call, not before.
        glBindVertexArray(0);
        gpu.version = mesh.version();
        return &gpu;
    }

    // Uploads pixels and sampling settings only when they differ from what GL already has. A
    // non-null texture is also left bound on the active unit, so a caller with queued vertices
    // must bind its own texture again before drawing them, as FlushBatch does.
    GLuint UseTexture(const Texture2D* texture) {
        if (!texture) return whiteTexture_;
        GpuTexture& gpu = textures_[texture->id()];
        gpu.lastUsed = frameNumber_;
        if (!gpu.texture) glGenTextures(1, &gpu.texture);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        const bool mipmaps = texture->filter == TextureFilter::Trilinear;
        if (gpu.version != texture->version()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, texture->pixels().data());
            if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            gpu.version = texture->version();
            gpu.filter = -1;
        }
        // Filter and wrap are compared apart from the version, so changing either on a texture
        // takes effect without uploading its pixels again.
        if (gpu.filter != static_cast<int>(texture->filter)) {
            // A texture switched to Trilinear after its upload has no mipmaps yet, and they must
            // exist before the minifying filter reads them.
            if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            const GLint mag = texture->filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
            // GL accepts mipmap filters for minification only, so Trilinear magnifies with
            // GL_LINEAR.
            const GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            gpu.filter = static_cast<int>(texture->filter);
        }
        if (gpu.wrap != static_cast<int>(texture->wrap)) {
            const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            gpu.wrap = static_cast<int>(texture->wrap);
        }
        return gpu.texture;
    }

    GLuint UseAtlas(const GlyphAtlas& atlas) {
        // Atlas ids and resource ids come from different counters: keep them in their own table.
        GpuTexture& gpu = atlases_[atlas.id()];
        gpu.lastUsed = frameNumber_;
        if (!gpu.texture) {
            glGenTextures(1, &gpu.texture);
            glBindTexture(GL_TEXTURE_2D, gpu.texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        // Any change of version uploads the whole atlas again, not just the part that changed.
        if (gpu.version != atlas.version()) {
            glBindTexture(GL_TEXTURE_2D, gpu.texture);
            // Rows hold one byte per texel, so their length need not be a multiple of four. With
            // GL's default alignment of 4, a row of 30 bytes would be read as 32 and the glyphs
            // would come out slanted.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         atlas.pixels().data());
            gpu.version = atlas.version();
        }
        return gpu.texture;
    }

    // Builds a custom shader on first use and keeps it by shader id. A material without a shader,
    // or with one that failed to build, gets the built-in mesh program, so a bad shader still
    // leaves the mesh visible. The pointer stays good while other programs are added, which lets
    // DrawEntries hold it.
    MeshProgram* UseProgram(const Material& material) {
        if (!material.shader) return &meshProgram_.info;
        GpuProgram& gpu = customPrograms_[material.shader->id()];
        if (!gpu.handle.get() && !gpu.failed) {
            gpu.handle =
                ProgramHandle(BuildProgram(material.shader->name(), material.shader->vertexSource().c_str(),
                                           material.shader->fragmentSource().c_str()));
            gpu.failed = gpu.handle.get() == 0;
            gpu.info.program = gpu.handle.get();
            if (!gpu.failed) gpu.info.Locate();
        }
        return gpu.failed ? &meshProgram_.info : &gpu.info;
    }

    // Calling Ensure on each use is what lets a RenderTexture::Resize take effect at the next
    // draw.
    detail::FrameBuffer& UseTarget(const RenderTexture& texture) {
        detail::FrameBuffer& fb = targets_[texture.id()];
        fb.Ensure(texture.width(), texture.height(), true);
        return fb;
    }

    // Dropping a copy too early costs only time: the next use finds a fresh entry with version 0
    // and uploads the resource again.
    void Evict() {
        auto stale = [this](const auto& entry) {
            return entry.second.lastUsed + kEvictAfterFrames < frameNumber_;
        };
        std::erase_if(meshes_, stale);
        std::erase_if(textures_, stale);
        std::erase_if(atlases_, stale);
    }

    // ---- one camera ----

    struct CameraState {
        // Points at the camera passed to RenderCameraPass, so the state must not be kept beyond
        // that call.
        const RenderCamera* camera;
        Matrix4x4 viewProjection;
        Vector3 right, up, forward;
        Vector4 frustum[6];
        // Different for each camera pass, so LoadCameraUniforms can tell whether a program already
        // holds this camera's values.
        std::uint64_t stamp;
    };

    // Picks the target and viewport, clears, draws the sky, gathers lights and draws meshes before
    // the batched items, which blend over the result and test against its depth. Depth of field
    // comes last, as it blurs what has been drawn so far.
    void RenderCameraPass(const RenderFrame& frame, const RenderCamera& camera, int sceneW, int sceneH) {
        int targetW = sceneW, targetH = sceneH;
        GLuint fbo = scene_.fbo();
        // A render texture keeps its own size; the quality level's resolution scale applies to the
        // scene buffer alone.
        if (camera.target) {
            detail::FrameBuffer& fb = UseTarget(*camera.target);
            fbo = fb.fbo();
            targetW = fb.width();
            targetH = fb.height();
        }
        const Rect r = CameraPixelRect(camera, {static_cast<float>(targetW), static_cast<float>(targetH)});
        // Both edges are rounded and the size is taken from their difference, so neighbouring
        // viewports meet without gap or overlap. A 101-pixel target split at 50.5 gives 0 to 51
        // and 51 to 101; rounding the two widths by themselves would give 51 + 51 = 102.
        const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
        const int w = static_cast<int>(std::lround(r.xMax())) - x,
                  h = static_cast<int>(std::lround(r.yMax())) - y;
        // Leaves before the aspect ratio divides by h, and before the camera is counted in the
        // statistics.
        if (w <= 0 || h <= 0) return;
        ++stats_.cameras;

        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(x, y, w, h);
        // glViewport does not limit glClear. Only the scissor rectangle keeps this camera from
        // wiping what others drew elsewhere in the same target.
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        const Color bg = camera.backgroundColor;
        switch (camera.clearFlags) {
            // The skybox needs this clear as well: DrawSky writes no depth, so the old depths have
            // to be reset here.
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor:
                glClearColor(bg.r, bg.g, bg.b, bg.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::DepthOnly:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }

        CameraState state;
        state.camera = &camera;
        const Matrix4x4 view = CameraViewMatrix(camera);
        const Matrix4x4 projection =
            CameraProjectionMatrix(camera, static_cast<float>(w) / static_cast<float>(h));
        state.viewProjection = projection * view;
        FrustumPlanes(state.viewProjection, state.frustum);
        state.right = camera.rotation * Vector3::right();
        state.up = camera.rotation * Vector3::up();
        state.forward = camera.rotation * Vector3::forward();
        state.stamp = ++cameraStamp_;
        if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(frame.environment, state);
        GatherLights(frame, camera);

        // DrawSky switches the depth test off, so it is enabled after the sky. Clockwise triangles
        // count as the front, the reverse of GL's default, and this decides which side the culling
        // in ApplyMaterial removes.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        DrawMeshes(frame, state);
        DrawBatches(frame, state);

        // The effect reads and writes the scene buffer, so a camera that draws into its own target
        // is left out.
        if (!camera.target && frame.depthOfField.enabled && camera.postProcessing && quality().postProcessing)
            ApplyDepthOfField(frame.depthOfField, camera, x, y, w, h);
        glDisable(GL_SCISSOR_TEST);
    }

    // Covers the viewport with a single triangle that has no vertex data. Depth is neither tested
    // nor written, so the cleared depth stays in place and meshes drawn later cover the sky. The
    // caller must enable the depth test again.
    void DrawSky(const RenderEnvironment& env, const CameraState& state) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        const GLuint p = skyProgram_.get();
        glUseProgram(p);
        const Matrix4x4 inverse = state.viewProjection.inverse();
        glUniformMatrix4fv(glGetUniformLocation(p, "u_inverseViewProjection"), 1, GL_FALSE, inverse.data());
        glUniform4f(glGetUniformLocation(p, "u_uvRect"), 0, 0, 1, 1);
        const Vector3 eye = state.camera->position;
        glUniform3f(glGetUniformLocation(p, "u_cameraPosition"), eye.x, eye.y, eye.z);
        glUniform3f(glGetUniformLocation(p, "u_sky"), env.skyColor.r, env.skyColor.g, env.skyColor.b);
        glUniform3f(glGetUniformLocation(p, "u_horizon"), env.horizonColor.r, env.horizonColor.g,
                    env.horizonColor.b);
        glUniform3f(glGetUniformLocation(p, "u_ground"), env.groundColor.r, env.groundColor.g,
                    env.groundColor.b);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
    }

    // Packs the lights into flat arrays, light k at elements 3k to 3k + 2, with colour already
    // multiplied by intensity. It runs once per camera, since the nearest point lights depend on
    // its position, and before any mesh is drawn, since LoadCameraUniforms uploads the arrays.
    void GatherLights(const RenderFrame& frame, const RenderCamera& camera) {
        directionalCount_ = 0;
        pointCount_ = 0;
        pointOrder_.clear();
        for (std::size_t i = 0; i < frame.lights.size(); ++i) {
            const RenderLight& light = frame.lights[i];
            if (light.type == LightType::Directional) {
                // Directional lights beyond the limit are dropped in frame order, whatever their
                // brightness.
                if (directionalCount_ >= kMaxDirectionalLights) continue;
                const Vector3 d = light.direction.normalized();
                float* dir = &directionalDirection_[directionalCount_ * 3];
                float* col = &directionalColor_[directionalCount_ * 3];
                dir[0] = d.x, dir[1] = d.y, dir[2] = d.z;
                col[0] = light.color.r * light.intensity, col[1] = light.color.g * light.intensity;
                col[2] = light.color.b * light.intensity;
                ++directionalCount_;
            } else {
                pointOrder_.push_back(static_cast<int>(i));
            }
        }
        // The point lights nearest the camera win when there are more than the quality level allows.
        const int limit = std::min(quality().maxPointLights, kMaxPointLights);
        auto distance = [&](int i) { return (frame.lights[i].position - camera.position).sqrMagnitude(); };
        // Squared distances sort like true ones and save the square roots. The partial sort orders
        // only the places that are kept, and with no more lights than the limit it is skipped and
        // frame order stays.
        if (static_cast<int>(pointOrder_.size()) > limit) {
            std::partial_sort(pointOrder_.begin(), pointOrder_.begin() + limit, pointOrder_.end(),
                              [&](int a, int b) { return distance(a) < distance(b); });
            pointOrder_.resize(limit);
        }
        for (int i : pointOrder_) {
            const RenderLight& light = frame.lights[i];
            float* pos = &pointPosition_[pointCount_ * 3];
            float* col = &pointColor_[pointCount_ * 3];
            pos[0] = light.position.x, pos[1] = light.position.y, pos[2] = light.position.z;
            col[0] = light.color.r * light.intensity, col[1] = light.color.g * light.intensity;
            col[2] = light.color.b * light.intensity;
            // Keeps the range above zero, so a shader may divide by it.
            pointRange_[pointCount_] = std::max(light.range, 1e-3f);
            ++pointCount_;
        }
        const Color a = frame.environment.ambientColor;
        const float k = frame.environment.ambientIntensity;
        ambient_[0] = a.r * k, ambient_[1] = a.g * k, ambient_[2] = a.b * k;
    }

    // Sends camera and light values once per program and camera pass. glUniform calls act on the
    // program in use, so the caller must have selected p. A program keeps its values while another
    // is active, so coming back to it, as the transparent list may, costs nothing.
    void LoadCameraUniforms(MeshProgram& p, const CameraState& state) {
        if (p.cameraStamp == state.stamp) return;
        p.cameraStamp = state.stamp;
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, state.viewProjection.data());
        const Vector3 eye = state.camera->position;
        glUniform3f(p.cameraPosition, eye.x, eye.y, eye.z);
        glUniform3fv(p.ambient, 1, ambient_);
        glUniform1i(p.specular, quality().specular ? 1 : 0);
        glUniform1i(p.directionalCount, directionalCount_);
        if (directionalCount_ > 0) {
            glUniform3fv(p.directionalDirection, directionalCount_, directionalDirection_);
            glUniform3fv(p.directionalColor, directionalCount_, directionalColor_);
        }
        // With a count of 0 the arrays keep the previous camera's values, so a shader has to go by
        // the count.
        glUniform1i(p.pointCount, pointCount_);
        if (pointCount_ > 0) {
            glUniform3fv(p.pointPosition, pointCount_, pointPosition_);
            glUniform3fv(p.pointColor, pointCount_, pointColor_);
            glUniform1fv(p.pointRange, pointCount_, pointRange_);
        }
        glUniform1i(p.mainTex, 0);
    }

    // Sends one material's values to the program in use, which must be p; culling is set here as
    // well because it too varies by material.
    void ApplyMaterial(MeshProgram& p, const Material& m) {
        glUniform1i(p.lit, m.shading == MaterialShading::Lit ? 1 : 0);
        glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform4f(p.emission, m.emission.r, m.emission.g, m.emission.b, m.emission.a);
        const Vector4& st = m.mainTextureScaleOffset;
        glUniform4f(p.mainTexST, st.x, st.y, st.z, st.w);
        glUniform1f(p.glossiness, m.glossiness);
        // The unit is selected first because UseTexture may bind and upload. The bind after it is
        // still needed: for a missing texture UseTexture returns the white one without binding it.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, UseTexture(m.mainTexture.get()));
        for (const Material::CustomProperty& custom : m.customProperties()) {
            const GLint location = p.Custom(custom.name);
            // A property the shader does not use is skipped, so a material may carry more
            // properties than its shader reads.
            if (location < 0) continue;
            if (custom.isColor) {
                glUniform4f(location, custom.value.x, custom.value.y, custom.value.z, custom.value.w);
            } else {
                glUniform1f(location, custom.value.x);
            }
        }
        if (m.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(m.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }

    // The six planes (a, b, c, d with a x + b y + c z + d >= 0 inside) of the view-projection's frustum.
    static void FrustumPlanes(const Matrix4x4& m, Vector4 planes[6]) {
        // In clip space a point is inside when -w <= x, y, z <= w, so each plane is the last row
        // plus or minus another: r3 + r0 states x + w >= 0. The planes are not normalised, which
        // InFrustum allows for.
        const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }

    // Bounding-sphere test of a mesh against the camera's frustum.
    static bool InFrustum(const Mesh& mesh, const Matrix4x4& world, const CameraState& state) {
        const Bounds& b = mesh.bounds();
        const Vector3 centre = world.MultiplyPoint3x4(b.center);
        // Taking the largest axis scale makes the sphere cover an unevenly stretched mesh. Extents
        // of (1, 2, 2) have length 3, and a scale of (1, 1, 4) makes the radius 12.
        const float scale = std::max({world.MultiplyVector(Vector3::right()).magnitude(),
                                      world.MultiplyVector(Vector3::up()).magnitude(),
                                      world.MultiplyVector(Vector3::forward()).magnitude()});
        const float radius = b.extents.magnitude() * scale;
        for (const Vector4& p : state.frustum) {
            const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            // The left side is the distance times the plane's length, so the radius is multiplied
            // by that length too. A mesh is rejected only when its sphere lies wholly behind one
            // plane, so one just outside a corner may still be drawn.
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius * length) return false;
        }
        return true;
    }

    // Sorts the visible sub-meshes into opaque and transparent lists and draws the opaque ones
    // first, so that transparent surfaces blend over finished colours and are hidden by finished
    // depth.
    void DrawMeshes(const RenderFrame& frame, const CameraState& state) {
        opaque_.clear();
        transparent_.clear();
        const std::uint32_t mask = state.camera->cullingMask;
        for (const DrawItem& item : frame.draws) {
            if (!item.mesh || item.materials.empty()) continue;
            // The range check comes before the shift, because shifting a 32-bit mask by a negative
            // amount or by 32 or more is undefined.
            if (item.layer < 0 || item.layer > 31 || !((mask >> item.layer) & 1u)) continue;
            if (!InFrustum(*item.mesh, item.localToWorld, state)) continue;
            const Vector3 position = item.localToWorld.GetPosition();
            // Depth of the item's origin along the view direction, not of its nearest point; its
            // sub-meshes share the value.
            const float distance = Vector3::Dot(position - state.camera->position, state.forward);
            for (int s = 0; s < item.mesh->subMeshCount(); ++s) {
                // Sub-meshes beyond the material list reuse the last material: with 3 sub-meshes
                // and 2 materials, sub-meshes 1 and 2 both take material 1. The list is known not
                // to be empty here, so size() - 1 cannot wrap.
                const Material* material = item.materials[std::min<std::size_t>(static_cast<std::size_t>(s),
                                                                                item.materials.size() - 1)]
                                               .get();
                if (!material) continue;
                (material->transparent ? transparent_ : opaque_).push_back({&item, material, s, distance});
            }
        }
        // Opaque: grouped by queue, shader, material and mesh to save state changes. Transparent: far to
        // near.
        std::sort(opaque_.begin(), opaque_.end(), [](const DrawEntry& a, const DrawEntry& b) {
            // Comparing addresses gives an arbitrary order, but it puts equal ones side by side,
            // which is all the grouping needs; the depth test settles what is visible.
            if (a.material->renderQueue != b.material->renderQueue)
                return a.material->renderQueue < b.material->renderQueue;
            if (a.material->shader != b.material->shader) return a.material->shader < b.material->shader;
            if (a.material != b.material) return a.material < b.material;
            return a.item->mesh < b.item->mesh;
        });
        std::sort(transparent_.begin(), transparent_.end(), [](const DrawEntry& a, const DrawEntry& b) {
            // The render queue outranks distance, so a material can be forced in front of or
            // behind others whatever their depth.
            if (a.material->renderQueue != b.material->renderQueue)
                return a.material->renderQueue < b.material->renderQueue;
            return a.distance > b.distance;
        });

        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        DrawEntries(opaque_, state);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces still test against opaque depth but do not write their own, so one
        // of them cannot hide another that is drawn after it.
        glDepthMask(GL_FALSE);
        DrawEntries(transparent_, state);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

    // Walks a sorted list and changes the program, material or mesh only where it differs from the
    // previous entry. Everything starts as null, so the first entry sets all of them. Materials
    // that share a program reuse the camera values already loaded.
    void DrawEntries(const std::vector<DrawEntry>& entries, const CameraState& state) {
        const Material* currentMaterial = nullptr;
        const Mesh* currentMesh = nullptr;
        MeshProgram* program = nullptr;
        GpuMesh* gpuMesh = nullptr;
        float normal[9];
        for (const DrawEntry& e : entries) {
            if (e.material != currentMaterial) {
                MeshProgram* next = UseProgram(*e.material);
                if (next != program) {
                    program = next;
                    glUseProgram(program->program);
                    LoadCameraUniforms(*program, state);
                }
                ApplyMaterial(*program, *e.material);
                currentMaterial = e.material;
            }
            if (e.item->mesh != currentMesh) {
                currentMesh = e.item->mesh;
                // UseMesh unbinds the VAO when it uploads, so the bind must follow it.
                gpuMesh = UseMesh(*currentMesh);
                glBindVertexArray(gpuMesh->vao);
            }
            // In range because DrawMeshes makes entries only for sub-meshes the mesh has, and
            // UseMesh records a range for each, empty ones included.
            const auto [first, count] = gpuMesh->subMeshes[e.subMesh];
            if (count == 0) continue;
            glUniformMatrix4fv(program->model, 1, GL_FALSE, e.item->localToWorld.data());
            NormalMatrix(e.item->localToWorld, normal);
            glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, normal);
            // With an index buffer bound, the last argument is a byte offset into it: a first
            // index of 36 becomes byte 144.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(count / 3);
        }
    }

    // ---- sprites, particles, lines, text, debug shapes ----

    void BeginBatch(GLuint texture, bool coverage, bool additive, GLenum primitive) {
        // Items that agree in all four settings pile up in batch_ and share a draw call. On a
        // difference the queue is drawn under the old settings before the new ones are stored, so
        // items keep their order. Call it before pushing an item's vertices.
        if (texture == batchTexture_ && coverage == batchCoverage_ && additive == batchAdditive_ &&
            primitive == batchPrimitive_)
            return;
        FlushBatch();
        batchTexture_ = texture;
        batchCoverage_ = coverage;
        batchAdditive_ = additive;
        batchPrimitive_ = primitive;
    }

    // Relies on the program and VAO bound by DrawBatches. The texture is bound here, at the last
    // moment, because UseTexture or UseAtlas has already run for the next item and may have
    // replaced the binding.
    void FlushBatch() {
        if (batch_.empty()) return;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchTexture_);
        glUniform1i(batchCoverageLocation_, batchCoverage_ ? 1 : 0);
        // Additive items add their colour to what is there, so overlaps brighten and their order
        // does not matter; the others cover by their alpha.
        glBlendFunc(GL_SRC_ALPHA, batchAdditive_ ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(BatchVertex)),
                     batch_.data(), GL_STREAM_DRAW);
        glDrawArrays(batchPrimitive_, 0, static_cast<GLsizei>(batch_.size()));
        ++stats_.drawCalls;
        batch_.clear();
    }

    void Vertex(Vector3 p, float u, float v, Color c) {
        batch_.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    }

    // Two triangles a-b-c, a-c-d.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud,
              Color ca, Color cb, Color cc, Color cd) {
        // There is no index buffer, so corners a and c are sent twice, six vertices in all. Pass
        // the corners in order around the quad, or the two triangles will overlap.
        Vertex(a, ua.x, ua.y, ca);
        Vertex(b, ub.x, ub.y, cb);
        Vertex(c, uc.x, uc.y, cc);
        Vertex(a, ua.x, ua.y, ca);
        Vertex(c, uc.x, uc.y, cc);
        Vertex(d, ud.x, ud.y, cd);
    }

    bool Visible(int layer, const CameraState& state) const {
        return layer >= 0 && layer <= 31 && ((state.camera->cullingMask >> layer) & 1u);
    }

    // Draws the blended items in a fixed order: sprites, particles, lines, text, wire spheres.
    // Later kinds blend over earlier ones even when farther away, since none of them writes depth.
    // The depth test is still on from RenderCameraPass, so meshes that wrote depth hide them.
    void DrawBatches(const RenderFrame& frame, const CameraState& state) {
        const GLuint p = batchProgram_.get();
        glUseProgram(p);
        glUniformMatrix4fv(glGetUniformLocation(p, "u_viewProjection"), 1, GL_FALSE,
                           state.viewProjection.data());
        glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
        batchCoverageLocation_ = glGetUniformLocation(p, "u_coverageOnly");
        glBindVertexArray(batchVao_);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // GL never hands out texture name 0, so the first BeginBatch of a camera always sees a
        // difference and stores all its settings; with the queue empty, that flush does nothing.
        batchTexture_ = 0;
        batch_.clear();

        DrawSprites(frame, state);
        for (const ParticleItem& item : frame.particles)
            DrawParticles(item, state);
        for (const LineItem& item : frame.lines)
            DrawLine(item, state);
        for (const TextItem& item : frame.texts)
            DrawText(item, state);
        DrawWireSpheres(frame, state);
        // Draws what the last item queued; without it the final batch would be thrown away by the
        // next clear.
        FlushBatch();

        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    // Sorts by sortingOrder first and far to near within equal orders. Neighbours in that order
    // with the same texture then share a batch.
    void DrawSprites(const RenderFrame& frame, const CameraState& state) {
        spriteOrder_.clear();
        for (std::size_t i = 0; i < frame.sprites.size(); ++i) {
            if (Visible(frame.sprites[i].layer, state)) spriteOrder_.push_back(static_cast<int>(i));
        }
        auto depth = [&](int i) {
            return Vector3::Dot(frame.sprites[i].localToWorld.GetPosition() - state.camera->position,
                                state.forward);
        };
        std::sort(spriteOrder_.begin(), spriteOrder_.end(), [&](int a, int b) {
            if (frame.sprites[a].sortingOrder != frame.sprites[b].sortingOrder)
                return frame.sprites[a].sortingOrder < frame.sprites[b].sortingOrder;
            return depth(a) > depth(b);
        });
        for (int i : spriteOrder_) {
            const SpriteItem& s = frame.sprites[i];
            BeginBatch(UseTexture(s.texture), false, false, GL_TRIANGLES);
            const Vector3 origin = s.localToWorld.GetPosition();
            // A sprite that faces the camera uses the camera's unit axes, so its size field alone
            // sets how large it is; otherwise the matrix brings its rotation and scale.
            const Vector3 right =
                s.faceCamera ? state.right : s.localToWorld.MultiplyVector(Vector3::right());
            const Vector3 up = s.faceCamera ? state.up : s.localToWorld.MultiplyVector(Vector3::up());
            // Places a corner relative to the pivot, given in fractions of the size from the lower
            // left. With pivot (0.5, 0) and size (2, 3), corner (0, 1) lies 1 to the left of the
            // origin and 3 above it.
            auto corner = [&](float px, float py) {
                return origin + right * ((px - s.pivot.x) * s.size.x) + up * ((py - s.pivot.y) * s.size.y);
            };
            const Rect& uv = s.uv;
            Quad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0), {uv.xMin(), uv.yMin()},
                 {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, s.color, s.color,
                 s.color, s.color);
        }
    }

    // Draws each particle as a square facing the camera, in list order. An empty system returns
    // before BeginBatch, so it does not split a batch.
    void DrawParticles(const ParticleItem& item, const CameraState& state) {
        if (!Visible(item.layer, state) || item.particles.empty()) return;
        BeginBatch(item.texture ? UseTexture(item.texture) : dotTexture_, false, item.additive, GL_TRIANGLES);
        constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
        for (const Particle& p : item.particles) {
            const float half = p.size * 0.5f;
            const float c = std::cos(p.rotation * kDegToRad) * half,
                        s = std::sin(p.rotation * kDegToRad) * half;
            // r and u are the camera's axes turned by the rotation and scaled to half the size.
            // With size 2 and rotation 90, c is 0 and s is 1, so r becomes the camera's up and u
            // its left.
            const Vector3 r = state.right * c + state.up * s;
            const Vector3 u = state.up * c - state.right * s;
            Quad(p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u, {0, 0},
                 {0, 1}, {1, 1}, {1, 0}, p.color, p.color, p.color, p.color);
        }
    }

    // Draws the line as a ribbon turned toward the camera, one quad per segment. Width, colour and
    // texture position follow the distance travelled, not the point number, so unevenly spaced
    // points do not distort them.
    void DrawLine(const LineItem& item, const CameraState& state) {
        if (!Visible(item.layer, state) || item.points.size() < 2) return;
        linePoints_.clear();
        for (const Vector3& p : item.points)
            linePoints_.push_back(item.useWorldSpace ? p : item.localToWorld.MultiplyPoint3x4(p));
        // Closing the loop repeats the first point at the end, so n counts it twice. The neighbour
        // lookup in edge depends on this.
        if (item.loop) linePoints_.push_back(linePoints_.front());
        const std::size_t n = linePoints_.size();
        float total = 0.0f;
        for (std::size_t i = 1; i < n; ++i)
            total += Vector3::Distance(linePoints_[i - 1], linePoints_[i]);
        // All points coincide: there is nothing to draw, and edge would divide by zero.
        if (total <= 0.0f) return;
        BeginBatch(UseTexture(item.texture), false, false, GL_TRIANGLES);

        // Computes the two ribbon edges at point i. In a loop the first and last entries are the
        // same point, so both look at entries n - 2 and 1: with 3 points n is 4, and entries 0 and
        // 3 both have neighbours 2 and 1. They get the same direction, which closes the joint.
        auto edge = [&](std::size_t i, float along, Vector3& left, Vector3& right, Color& color, float& u) {
            const Vector3 p = linePoints_[i];
            const Vector3 prev = linePoints_[i > 0 ? i - 1 : (item.loop ? n - 2 : 0)];
            const Vector3 next = linePoints_[i + 1 < n ? i + 1 : (item.loop ? 1 : n - 1)];
            Vector3 tangent = (next - prev).normalized();
            // Neighbours that coincide give no direction, and neither does a line that runs
            // straight at the eye; the camera's axes then keep the ribbon from collapsing.
            if (tangent.sqrMagnitude() == 0.0f) tangent = state.right;
            Vector3 side = Vector3::Cross(tangent, state.camera->position - p).normalized();
            if (side.sqrMagnitude() == 0.0f) side = state.up;
            const float t = along / total;
            // With points 1 and 3 units apart the total is 4, so the middle point has t = 0.25;
            // widths of 2 and 4 give it 2.5.
            const float width = item.startWidth + (item.endWidth - item.startWidth) * t;
            left = p - side * (width * 0.5f);
            right = p + side * (width * 0.5f);
            color = Color{item.startColor.r + (item.endColor.r - item.startColor.r) * t,
                          item.startColor.g + (item.endColor.g - item.startColor.g) * t,
                          item.startColor.b + (item.endColor.b - item.startColor.b) * t,
                          item.startColor.a + (item.endColor.a - item.startColor.a) * t};
            u = t * item.textureScale.x + item.textureOffset.x;
        };
        const float v0 = item.textureOffset.y, v1 = item.textureScale.y + item.textureOffset.y;
        float along = 0.0f;
        Vector3 l0, r0;
        Color c0;
        float u0;
        edge(0, 0.0f, l0, r0, c0, u0);
        for (std::size_t i = 1; i < n; ++i) {
            along += Vector3::Distance(linePoints_[i - 1], linePoints_[i]);
            Vector3 l1, r1;
            Color c1;
            float u1;
            edge(i, along, l1, r1, c1, u1);
            // Each quad starts from the edge the last one ended with, so the segments join without
            // gaps.
            Quad(l0, r0, r1, l1, {u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}, c0, c0, c1, c1);
            l0 = l1, r0 = r1, c0 = c1, u0 = u1;
        }
    }

    // Draws laid-out glyphs as quads in the world. The coverage flag is set because the atlas has
    // a single channel, and the colour comes from the glyph and the tint.
    void DrawText(const TextItem& item, const CameraState& state) {
        if (!Visible(item.layer, state) || !item.layout || !item.atlas || item.layout->quads.empty()) return;
        BeginBatch(UseAtlas(*item.atlas), true, false, GL_TRIANGLES);
        // Pixels to world units: 100 pixels per unit gives 0.01. The lower bound avoids dividing
        // by zero.
        const float scale = 1.0f / std::max(item.pixelsPerUnit, 1e-4f);
        // The glyph quads carry atlas positions in texels, so these factors turn them into the 0
        // to 1 range.
        const float iw = 1.0f / static_cast<float>(item.atlas->width());
        const float ih = 1.0f / static_cast<float>(item.atlas->height());
        const Vector2 size = item.layout->size;
        const Vector3 origin = item.localToWorld.GetPosition();
        const Vector3 scaleRight = item.localToWorld.MultiplyVector(Vector3::right());
        const Vector3 scaleUp = item.localToWorld.MultiplyVector(Vector3::up());
        // Text that faces the camera takes its axes from the camera but keeps the object's scale.
        const Vector3 right = item.faceCamera ? state.right * scaleRight.magnitude() : scaleRight;
        const Vector3 up = item.faceCamera ? state.up * scaleUp.magnitude() : scaleUp;
        // Layout y grows downward and world up grows upward, hence the swapped subtraction;
        // pivot.y counts from the top. For size (200, 50), pivot (0.5, 0.5) and scale 0.01, pixel
        // (0, 0) lies 1 to the left and 0.25 above the origin.
        auto place = [&](float px, float py) {
            return origin + right * ((px - item.pivot.x * size.x) * scale) +
                   up * ((item.pivot.y * size.y - py) * scale);
        };
        for (const GlyphQuad& q : item.layout->quads) {
            const Color c = Mul(q.color, item.tint);
            Quad(place(q.x0, q.y1), place(q.x0, q.y0), place(q.x1, q.y0), place(q.x1, q.y1),
                 {q.u0 * iw, q.v1 * ih}, {q.u0 * iw, q.v0 * ih}, {q.u1 * iw, q.v0 * ih},
                 {q.u1 * iw, q.v1 * ih}, c, c, c, c);
        }
    }

    // Draws three circles per sphere, one in each axis plane, as 3 * 32 * 2 = 192 line vertices.
    // There is no layer check, so each camera that reaches this pass draws them.
    void DrawWireSpheres(const RenderFrame& frame, const CameraState&) {
        if (frame.wireSpheres.empty()) return;
        BeginBatch(whiteTexture_, false, false, GL_LINES);
        constexpr int kSegments = 32;
        const float step = 2.0f * std::numbers::pi_v<float> / kSegments;
        for (const WireSphere& s : frame.wireSpheres) {
            for (int axis = 0; axis < 3; ++axis) {
                for (int i = 0; i < kSegments; ++i) {
                    // GL_LINES takes separate pairs, so each segment sends both its ends; the end
                    // of segment i is the start of segment i + 1.
                    for (int k = 0; k < 2; ++k) {
                        const float a = (i + k) * step, c = std::cos(a) * s.radius,
                                    sn = std::sin(a) * s.radius;
                        const Vector3 offset = axis == 0   ? Vector3{c, sn, 0}
                                               : axis == 1 ? Vector3{c, 0, sn}
                                                           : Vector3{0, c, sn};
                        Vertex(s.center + offset, 0.5f, 0.5f, s.color);
                    }
                }
            }
        }
    }

    // ---- screen-space overlay ----

    void DrawOverlay(const std::vector<OverlayQuad>& quads, int screenW, int screenH) {
        // An empty overlay costs no state changes. Otherwise the stable sort keeps quads of equal
        // sortOrder in list order, which matters because later ones cover earlier ones.
        if (quads.empty()) return;
        overlayOrder_.clear();
        for (std::size_t i = 0; i < quads.size(); ++i)
            overlayOrder_.push_back(static_cast<int>(i));
        std::stable_sort(overlayOrder_.begin(), overlayOrder_.end(),
                         [&](int a, int b) { return quads[a].sortOrder < quads[b].sortOrder; });

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the window's alpha is not worn down: 0.5 drawn over 1
        // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const GLuint p = overlayProgram_.get();
        glUseProgram(p);
        glUniform2f(glGetUniformLocation(p, "u_screenSize"), static_cast<float>(screenW),
                    static_cast<float>(screenH));
        glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
        const GLint coverageLocation = glGetUniformLocation(p, "u_coverageOnly");
        glBindVertexArray(overlayVao_);
        glActiveTexture(GL_TEXTURE0);

        constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
        GLuint texture = 0;
        bool coverage = false;
        // Draws the queued quads with the texture and coverage of the current run. It binds the
        // texture itself, because looking up the next quad's texture may already have changed the
        // binding.
        auto flush = [&] {
            if (overlayBatch_.empty()) return;
            glBindTexture(GL_TEXTURE_2D, texture);
            glUniform1i(coverageLocation, coverage ? 1 : 0);
            glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(overlayBatch_.size() * sizeof(OverlayVertex)),
                         overlayBatch_.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(overlayBatch_.size()));
            ++stats_.drawCalls;
            overlayBatch_.clear();
        };
        overlayBatch_.clear();
        for (int index : overlayOrder_) {
            const OverlayQuad& q = quads[index];
            // Skipped before the texture lookup, so an empty quad neither uploads anything nor
            // splits a run.
            if (q.rect.width <= 0.0f || q.rect.height <= 0.0f) continue;
            const GLuint t = q.atlas ? UseAtlas(*q.atlas) : UseTexture(q.texture);
            const bool c = q.atlas != nullptr;
            if (t != texture || c != coverage) {
                flush();
                texture = t;
                coverage = c;
            }
            // A quad without a clip area gets x0 = 1 and x1 = 0. A real clip has a positive width
            // and so never has its edges in that order, which lets the shader tell the two apart.
            const bool clipped = q.clip.width > 0.0f && q.clip.height > 0.0f;
            const float clip[4] = {clipped ? q.clip.xMin() : 1.0f, clipped ? q.clip.yMin() : 0.0f,
                                   clipped ? q.clip.xMax() : 0.0f, clipped ? q.clip.yMax() : 0.0f};
            // Pivot in overlay coordinates: a rect at (10, 20) of size 100 by 40 with pivot (0.5,
            // 0.5) turns about (60, 40).
            const Vector2 pivot{q.rect.x + q.pivot.x * q.rect.width, q.rect.y + q.pivot.y * q.rect.height};
            const float cs = std::cos(q.rotation * kDegToRad), sn = std::sin(q.rotation * kDegToRad);
            // Turns a corner about the pivot. In that rect corner (0, 0) lies at (-50, -20) from
            // the pivot, and a rotation of 90 moves it to (80, -10). The uv follows fx and fy, so
            // the picture turns with the quad.
            auto vertex = [&](float fx, float fy) {
                const float dx = q.rect.x + fx * q.rect.width - pivot.x,
                            dy = q.rect.y + fy * q.rect.height - pivot.y;
                overlayBatch_.push_back({pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs,
                                         q.uv.x + fx * q.uv.width, q.uv.y + fy * q.uv.height, q.color.r,
                                         q.color.g, q.color.b, q.color.a, clip[0], clip[1], clip[2],
                                         clip[3]});
            };
            vertex(0, 0);
            vertex(0, 1);
            vertex(1, 1);
            vertex(0, 0);
            vertex(1, 1);
            vertex(1, 0);
        }
        flush();
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

    // ---- depth of field ----

    void ApplyDepthOfField(const DepthOfFieldSettings& dof, const RenderCamera& camera, int x, int y, int w,
                           int h) {
        // Blurs a half-size copy of the camera's viewport, then blends it over the sharp scene by
        // how far each pixel is out of focus. Half size makes the blur cheaper and, for the same
        // number of taps, twice as wide.
        const int sceneW = scene_.width(), sceneH = scene_.height();
        const int halfW = std::max(sceneW / 2, 1), halfH = std::max(sceneH / 2, 1);
        blurA_.Ensure(halfW, halfH, false);
        blurB_.Ensure(halfW, halfH, false);
        // The same viewport in the half-size buffers: (400, 0, 401, 300) becomes (200, 0, 200,
        // 150). The floor of 1 keeps a one-pixel viewport from vanishing.
        const int hx = x / 2, hy = y / 2, hw = std::max(w / 2, 1), hh = std::max(h / 2, 1);
        const int radius = quality().blurTaps / 2;

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBindVertexArray(emptyVao_);
        const GLuint blur = blurProgram_.get();
        glUseProgram(blur);
        glUniform1i(glGetUniformLocation(blur, "u_source"), 0);
        glUniform1i(glGetUniformLocation(blur, "u_radius"), radius);
        glActiveTexture(GL_TEXTURE0);

        // Runs one blur direction from source into dst, which must be different buffers, since GL
        // does not define reading a texture while drawing into it. Steps are in source texels: the
        // first call steps by 2 in the full-size scene, the same distance as 1 in a half-size
        // buffer.
        auto pass = [&](const detail::FrameBuffer& dst, GLuint source, float srcW, float srcH, float rx,
                        float ry, float rw, float rh, float stepX, float stepY) {
            glBindFramebuffer(GL_FRAMEBUFFER, dst.fbo());
            glViewport(hx, hy, hw, hh);
            glScissor(hx, hy, hw, hh);
            glBindTexture(GL_TEXTURE_2D, source);
            glUniform4f(glGetUniformLocation(blur, "u_uvRect"), rx / srcW, ry / srcH, rw / srcW, rh / srcH);
            // Limits sampling to half a texel inside the viewport, so the blur does not pull in a
            // neighbouring camera's pixels. For rx = 100, rw = 200 and a source 800 wide, u runs
            // from 100.5 / 800 to 299.5 / 800.
            glUniform4f(glGetUniformLocation(blur, "u_clamp"), (rx + 0.5f) / srcW, (ry + 0.5f) / srcH,
                        (rx + rw - 0.5f) / srcW, (ry + rh - 0.5f) / srcH);
            glUniform2f(glGetUniformLocation(blur, "u_step"), stepX / srcW, stepY / srcH);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        };
        const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
                    fh = static_cast<float>(h);
        const float hfx = static_cast<float>(hx), hfy = static_cast<float>(hy), hfw = static_cast<float>(hw),
                    hfh = static_cast<float>(hh);
        // Down-sample with a horizontal pass, then vertical, then one more pair to widen the blur.
        pass(blurA_, scene_.color(), static_cast<float>(sceneW), static_cast<float>(sceneH), fx, fy, fw, fh,
             2.0f, 0.0f);
        pass(blurB_, blurA_.color(), static_cast<float>(halfW), static_cast<float>(halfH), hfx, hfy, hfw, hfh,
             0.0f, 1.0f);
        pass(blurA_, blurB_.color(), static_cast<float>(halfW), static_cast<float>(halfH), hfx, hfy, hfw, hfh,
             1.0f, 0.0f);
        pass(blurB_, blurA_.color(), static_cast<float>(halfW), static_cast<float>(halfH), hfx, hfy, hfw, hfh,
             0.0f, 1.0f);

        // Circle of confusion of a thin lens, in pixels of this viewport: f^2 / (N (S - f)) on a 24 mm
        // sensor.
        const float f = std::max(dof.focalLength, 1.0f);
        // Metres to millimetres, held at least 1 mm beyond the focal length so that the division
        // below stays finite.
        const float focusMm = std::max(dof.focusDistance * 1000.0f, f + 1.0f);
        // For f = 50, focus at 5 m, aperture 2 and a viewport 1080 high: 2500 / (2 * 4950) is
        // about 0.2525 mm, and divided by 24 and multiplied by 1080 about 11.4 pixels.
        const float cocScale = f * f / (std::max(dof.aperture, 0.1f) * (focusMm - f)) / 24.0f * fh;

        // The depth texture is sampled in this pass, so it must not be attached to the target
        // being drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, scene_.colorOnlyFbo());
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_BLEND);
        // The shader's alpha decides how much of the blurred picture replaces the sharp one.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const GLuint p = dofProgram_.get();
        glUseProgram(p);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, blurB_.color());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, scene_.depth());
        glUniform1i(glGetUniformLocation(p, "u_blurred"), 0);
        glUniform1i(glGetUniformLocation(p, "u_depth"), 1);
        glUniform4f(glGetUniformLocation(p, "u_uvRect"), hfx / halfW, hfy / halfH, hfw / halfW, hfh / halfH);
        glUniform4f(glGetUniformLocation(p, "u_depthRect"), fx / sceneW, fy / sceneH, fw / sceneW,
                    fh / sceneH);
        glUniform1f(glGetUniformLocation(p, "u_near"), camera.nearClip);
        glUniform1f(glGetUniformLocation(p, "u_far"), camera.farClip);
        glUniform1i(glGetUniformLocation(p, "u_orthographic"), camera.orthographic ? 1 : 0);
        glUniform1f(glGetUniformLocation(p, "u_focus"), dof.focusDistance);
        glUniform1f(glGetUniformLocation(p, "u_cocScale"), cocScale);
        // The radius counts half-size texels, each two scene pixels wide, hence the factor 2; with
        // a radius of 0 the limit is still 2 pixels.
        glUniform1f(glGetUniformLocation(p, "u_maxCoc"), static_cast<float>(std::max(radius, 1)) * 2.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // Leaves unit 1 empty and unit 0 active, because UseTexture and UseAtlas bind on whichever
        // unit is active.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }

    GraphicsDevice& device_;
    // Used as it stands until SetQualityLevel is called, and not clamped here, so it must stay
    // below QualitySettings::kLevelCount.
    int quality_ = 4;
    std::uint64_t frameNumber_ = 0;
    std::uint64_t cameraStamp_ = 0;
    RenderStats stats_;

    GpuProgram meshProgram_;
    ProgramHandle batchProgram_, skyProgram_, blurProgram_, dofProgram_, overlayProgram_;
    GLint batchCoverageLocation_ = -1;
    GLuint emptyVao_ = 0, batchVao_ = 0, batchVbo_ = 0, overlayVao_ = 0, overlayVbo_ = 0;
    GLuint whiteTexture_ = 0, dotTexture_ = 0;

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint32_t, GpuTexture> atlases_;
    std::unordered_map<std::uint64_t, GpuProgram> customPrograms_;
    std::unordered_map<std::uint64_t, detail::FrameBuffer> targets_;
    detail::FrameBuffer scene_, blurA_, blurB_;

    // Per-frame scratch, kept between frames so drawing allocates nothing once warmed up.
    std::vector<int> cameraOrder_, pointOrder_, spriteOrder_, overlayOrder_;
    std::vector<OverlayVertex> overlayBatch_;
    std::vector<DrawEntry> opaque_, transparent_;
    std::vector<BatchVertex> batch_;
    std::vector<Vector3> linePoints_;
    // Settings of the vertices now waiting in batch_; BeginBatch changes them only after flushing.
    GLuint batchTexture_ = 0;
    bool batchCoverage_ = false, batchAdditive_ = false;
    GLenum batchPrimitive_ = GL_TRIANGLES;

    int directionalCount_ = 0, pointCount_ = 0;
    float directionalDirection_[kMaxDirectionalLights * 3] = {},
                                                        directionalColor_[kMaxDirectionalLights * 3] = {};
    float pointPosition_[kMaxPointLights * 3] = {}, pointColor_[kMaxPointLights * 3] = {},
                                           pointRange_[kMaxPointLights] = {};
    float ambient_[3] = {};
};

}  // namespace detail

Renderer::Renderer(GraphicsDevice& device) : impl_(std::make_unique<detail::RendererImpl>(device)) {}
Renderer::~Renderer() = default;
void Renderer::SetQualityLevel(int level) {
    impl_->SetQualityLevel(level);
}
int Renderer::qualityLevel() const {
    return impl_->qualityLevel();
}
int Renderer::internalWidth() const {
    return impl_->internalWidth();
}
int Renderer::internalHeight() const {
    return impl_->internalHeight();
}
void Renderer::Render(const RenderFrame& frame) {
    impl_->Render(frame);
}
const RenderStats& Renderer::stats() const {
    return impl_->stats();
}
Image Renderer::ReadPixels(const RenderTexture& texture) {
    return impl_->ReadPixels(texture);
}

}  // namespace engine
