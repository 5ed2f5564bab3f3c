// Draws one frame into the screen target: per camera, opaque flat-shaded meshes, then transparent
// meshes and sprites (by sorting order, then far to near), then debug lines; the user interface
// last, on top, in call order. Calls between BeginFrame and EndFrame queue; EndFrame draws, in
// batches: every copy of a mesh in one draw call (opaque ones grouped by mesh, transparent ones
// when they follow each other in the sorted order), and runs of quads of one texture in one call.
// Needs a current OpenGL 3.3 core context.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "Engine/Backend/Gl/FontAtlas.h"
#include "Engine/Backend/Gl/Mesh.h"
#include "Engine/Backend/Gl/ScreenTarget.h"
#include "Engine/Backend/Gl/Shader.h"
#include "Engine/Backend/Gl/TextLayout.h"
#include "Engine/Backend/Gl/Texture.h"
#include "Engine/Backend/Gl/TextureCache.h"

namespace engine::gl {

// A textured quad in the world; corners bottom left, bottom right, top right, top left.
struct Sprite {
    std::array<glm::vec3, 4> corners{};
    const Texture* texture = nullptr;  // white when none
    glm::vec4 uv{0.f, 0.f, 1.f, 1.f};
    Color colour = Color::White();
    int sortingOrder = 0;
    bool greyscale = false;  // drawn in shades of grey (its colour still tints it)
};

// The corners of a `size` quad in the x-y plane of `model`, `pivot` (0..1) at its origin.
std::array<glm::vec3, 4> QuadCorners(const glm::mat4& model, glm::vec2 size, glm::vec2 pivot = {.5f, .5f});

enum class FillDirection { Horizontal, Vertical };

// A user-interface image in screen pixels (origin bottom left).
struct UiImage {
    ScreenRect rect;
    const Texture* texture = nullptr;  // white when none
    glm::vec4 uv{0.f, 0.f, 1.f, 1.f};
    Color colour = Color::White();
    float fillAmount = 1.f;  // the part shown, 0..1, along `fill`
    FillDirection fill = FillDirection::Horizontal;
    bool fillFromEnd = false;  // fill from the right (or the top) instead of the left (or the bottom)
    // Nine-slice borders in texture pixels (left, bottom, right, top): corners keep their size and
    // the edges and middle stretch. All zero draws the texture stretched whole.
    glm::vec4 border{0.f};
};

class Renderer {
public:
    explicit Renderer(glm::ivec2 screenSize, const std::filesystem::path& font = FontAtlas::kDefaultFont);
    ~Renderer();

    glm::ivec2 screenSize() const { return target_.size(); }
    const Texture& whiteTexture() const { return *white_; }
    const FontAtlas& font() const { return font_; }
    // The textures of sprite sheets, for sprites, images and the inline sprites of labels.
    TextureCache& textures() { return textures_; }

    void BeginFrame(Color background);
    // Starts a camera's pass (what was queued for the previous camera is drawn first) on its part of
    // the screen (normalised x, y, width, height), clearing the depth there and, when a background
    // is given, the colour too.
    void SetCamera(const glm::mat4& view, const glm::mat4& projection, std::optional<Color> background = std::nullopt,
                   glm::vec4 screenPart = {0.f, 0.f, 1.f, 1.f});
    void DrawMesh(const Mesh& mesh, const glm::mat4& model, Color colour);
    void DrawSprite(const Sprite& sprite);
    // A camera-facing square, as a particle is drawn.
    void DrawBillboard(glm::vec3 centre, float size, Color colour, const Texture* texture = nullptr, int sortingOrder = 0);
    // A line hidden by what stands in front of it, or drawn over everything when `depthTest` is off.
    void DrawLine(glm::vec3 from, glm::vec3 to, Color colour, bool depthTest = true);
    void DrawImage(const UiImage& image);
    void DrawText(const std::vector<TextRun>& runs, const TextBox& box);
    void EndFrame();

    // Shows the last frame in the window's framebuffer, letterboxed.
    void BlitToWindow(glm::ivec2 windowSize) const { target_.BlitToWindow(windowSize); }
    Picture ReadFrame() const { return target_.Read(); }
    // Waits until the GPU has drawn everything queued so far.
    void Finish() const { glFinish(); }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        Color colour;
        float greyscale = 0.f;
    };
    struct QuadItem {
        GLuint texture;
        std::array<Vertex, 4> corners;
    };
    struct SpriteItem {
        QuadItem quad;
        int sortingOrder;
    };
    struct MeshItem {
        const Mesh* mesh;
        MeshInstance instance;
    };
    // A transparent thing of the world: a mesh (index into meshes) or a sprite (into sprites).
    struct SortedItem {
        bool isMesh;
        std::size_t index;
        int sortingOrder;
        float depth;
    };

    void FlushCamera();
    // Opaque meshes hide each other by depth, not by the order they are drawn in: grouped by mesh (in the
    // order each mesh first came, and queue order within a group) they take one draw call each.
    static std::vector<const MeshItem*> GroupedByMesh(const std::vector<MeshItem>& items);
    // Draws meshes in order, one instanced draw call per run of the same mesh.
    void DrawMeshes(const std::vector<const MeshItem*>& meshes);
    // Draws quads in order, one draw call per run of the same texture.
    void DrawQuads(const std::vector<const QuadItem*>& quads, const glm::mat4& viewProjection);
    void DrawLines(const std::vector<Vertex>& lines, const glm::mat4& viewProjection);
    void UseMeshShader() const;
    // The quad program with its vertex stream bound, for quads and lines.
    void UseQuadShader(const glm::mat4& viewProjection) const;
    void PushUiQuad(const ScreenRect& rect, glm::vec4 uv, Color colour, GLuint texture);
    float DepthOf(glm::vec3 worldPoint) const;

    ScreenTarget target_;
    Shader meshShader_, quadShader_;
    GLint meshViewProjection_, quadViewProjection_;
    std::unique_ptr<Texture> white_;
    FontAtlas font_;
    TextureCache textures_;
    GLuint streamArray_ = 0, streamBuffer_ = 0;
    std::vector<Vertex> stream_;
    std::vector<MeshInstance> instances_;

    glm::mat4 viewProjection_{1.f};
    glm::vec3 cameraRight_{1.f, 0.f, 0.f}, cameraUp_{0.f, 1.f, 0.f};
    std::vector<MeshItem> opaque_, transparent_;
    std::vector<SpriteItem> sprites_;
    std::vector<Vertex> lines_, overlayLines_;
    std::vector<QuadItem> ui_;
};

}  // namespace engine::gl
