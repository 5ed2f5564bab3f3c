/*
 * Queues a frame's meshes, sprites, lines and interface quads, then draws them in an order that
 * suits blending and the depth test. A frame runs BeginFrame, then SetCamera and its draws for
 * each camera, then EndFrame. SetCamera and EndFrame flush what was queued for the camera before,
 * while interface quads wait for EndFrame and cover every camera. Quads and lines share one vertex
 * buffer, refilled by DrawQuads and DrawLines. The queues hold mesh addresses and texture ids, so
 * meshes and textures must outlive the flush.
 */
#include "Engine/Backend/Gl/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Backend/Gl/Shaders.h"

namespace engine::gl {
namespace {

const glm::vec3 kLightDirection = glm::normalize(glm::vec3(.4f, .8f, -.45f));

// The depth buffer shares its pixels with a stencil that nothing uses. Cleared together they are
// one plain fill; the depth alone would have to keep the stencil's bits (a read and a write a pixel).
constexpr GLbitfield kDepthBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// Clips a quad (rect with its uv) to `limit`, cutting the uv in proportion; false when nothing is left.
bool Clip(ScreenRect& rect, glm::vec4& uv, const ScreenRect& limit) {
    const glm::vec2 lo = glm::max(rect.min, limit.min), hi = glm::min(rect.max(), limit.max());
    // An empty rect leaves here too, so the divisions by its size below never meet a zero.
    if (hi.x <= lo.x || hi.y <= lo.y) return false;
    // A rect from x 0 to 100 with u 0 to 1, limited to 25 to 75, gives fractions .25 and .75, and
    // so u .25 to .75.
    const glm::vec2 from = (lo - rect.min) / rect.size, to = (hi - rect.min) / rect.size;
    const glm::vec2 uv0{uv.x, uv.y}, span{uv.z - uv.x, uv.w - uv.y};
    uv = {uv0 + span * from, uv0 + span * to};
    rect = {lo, hi - lo};
    return true;
}

// The nine (or one) parts of an image: screen rects with their uv.
std::vector<std::pair<ScreenRect, glm::vec4>> Slices(const UiImage& image, glm::ivec2 textureSize) {
    if (image.border == glm::vec4(0.f)) return {{image.rect, image.uv}};
    const glm::vec2 tex = glm::max(glm::vec2(textureSize), glm::vec2(1.f));
    // Borders never take more than the rect has: opposite borders share it when it is small.
    const glm::vec2 lowBorder{image.border.x, image.border.y}, highBorder{image.border.z, image.border.w};
    // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 are scaled by 40/60 to
    // 20 each. The tiny minimum avoids dividing by zero on an axis without borders.
    const glm::vec2 shrink = glm::min(glm::vec2(1.f), image.rect.size / glm::max(lowBorder + highBorder, glm::vec2(1e-6f)));
    const glm::vec2 low = lowBorder * shrink, high = highBorder * shrink;
    const glm::vec2 uvLow{image.uv.x, image.uv.y}, uvHigh{image.uv.z, image.uv.w};
    const float xs[4] = {image.rect.min.x, image.rect.min.x + low.x, image.rect.max().x - high.x, image.rect.max().x};
    const float ys[4] = {image.rect.min.y, image.rect.min.y + low.y, image.rect.max().y - high.y, image.rect.max().y};
    // The uv cuts use the unshrunk borders, so a small image squeezes its whole border art instead
    // of cropping it.
    const float us[4] = {uvLow.x, uvLow.x + lowBorder.x / tex.x, uvHigh.x - highBorder.x / tex.x, uvHigh.x};
    const float vs[4] = {uvLow.y, uvLow.y + lowBorder.y / tex.y, uvHigh.y - highBorder.y / tex.y, uvHigh.y};
    std::vector<std::pair<ScreenRect, glm::vec4>> parts;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const ScreenRect r{{xs[col], ys[row]}, {xs[col + 1] - xs[col], ys[row + 1] - ys[row]}};
            // Drops parts without area, such as the middle column when the borders fill the width.
            if (r.size.x > 0.f && r.size.y > 0.f) parts.push_back({r, {us[col], vs[row], us[col + 1], vs[row + 1]}});
        }
    return parts;
}

}  // namespace

// The pivot is the fraction of the size that lies on the model's origin: size (2, 4) with pivot
// (.5, .5) spans (-1, -2) to (1, 2). The corners go round the quad, the order in which DrawSprite
// assigns uvs and DrawQuads splits triangles.
std::array<glm::vec3, 4> QuadCorners(const glm::mat4& model, glm::vec2 size, glm::vec2 pivot) {
    const glm::vec2 lo = -pivot * size, hi = lo + size;
    const auto at = [&](float x, float y) { return glm::vec3(model * glm::vec4(x, y, 0.f, 1.f)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

Renderer::Renderer(glm::ivec2 screenSize, const std::filesystem::path& font)
    : target_(screenSize),
      meshShader_(shaders::kMeshVertex, shaders::kMeshFragment),
      quadShader_(shaders::kQuadVertex, shaders::kQuadFragment),
      white_(std::make_unique<Texture>(1, 1, Texture::Solid(255, 255, 255, 255))),
      font_(font) {
    meshViewProjection_ = meshShader_.Location("viewProjection");
    quadViewProjection_ = quadShader_.Location("viewProjection");
    // Uniforms that never change stay set in their programs.
    meshShader_.Use();
    Shader::Set(meshShader_.Location("lightDirection"), kLightDirection);
    quadShader_.Use();
    // Texture unit 0, the one UseQuadShader makes active.
    Shader::Set(quadShader_.Location("image"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &streamArray_);
    glBindVertexArray(streamArray_);
    // The attribute pointers below remember this buffer, so later uploads replace its contents
    // without describing the layout again.
    glGenBuffers(1, &streamBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, greyscale)));
    glBindVertexArray(0);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteVertexArrays(1, &streamArray_);
}

void Renderer::BeginFrame(Color background) {
    // glClear obeys the scissor box, so a test left on would clear only part of the target.
    glDisable(GL_SCISSOR_TEST);
    opaque_.clear();
    transparent_.clear();
    sprites_.clear();
    lines_.clear();
    overlayLines_.clear();
    ui_.clear();
    target_.Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | kDepthBits);
}

void Renderer::SetCamera(const glm::mat4& view, const glm::mat4& projection, std::optional<Color> background,
                         glm::vec4 screenPart) {
    // Must come before the matrix changes: what is queued belongs to the previous camera.
    FlushCamera();
    viewProjection_ = projection * view;
    // The first two columns of the inverse view are the camera's right and up in the world.
    // DrawBillboard builds its corners from them at once, so it must follow SetCamera.
    const glm::mat4 inverseView = glm::inverse(view);
    cameraRight_ = glm::vec3(inverseView[0]);
    cameraUp_ = glm::vec3(inverseView[1]);
    const glm::vec2 size = screenSize();
    // Rounds the edges rather than the size, so neighbouring parts meet without gap or overlap:
    // halves of a width of 101 become 0 to 51 and 51 to 101.
    const glm::ivec2 lo = glm::round(glm::vec2(screenPart.x, screenPart.y) * size);
    const glm::ivec2 hi = glm::round(glm::vec2(screenPart.x + screenPart.z, screenPart.y + screenPart.w) * size);
    glViewport(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    glScissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    // The viewport does not limit glClear; the scissor box keeps the clear below inside this
    // camera's part.
    glEnable(GL_SCISSOR_TEST);
    if (background) glClearColor(background->r, background->g, background->b, background->a);
    // Depth is cleared even without a background, so this camera draws over earlier ones and isn't
    // hidden by their depth.
    glClear(kDepthBits | (background ? GL_COLOR_BUFFER_BIT : 0));
}

void Renderer::DrawMesh(const Mesh& mesh, const glm::mat4& model, Color colour) {
    (colour.a < 1.f ? transparent_ : opaque_).push_back({&mesh, {model, colour}});
}

void Renderer::DrawSprite(const Sprite& sprite) {
    QuadItem item{sprite.texture ? sprite.texture->id() : white_->id(), {}};
    const glm::vec2 uvs[4] = {{sprite.uv.x, sprite.uv.y}, {sprite.uv.z, sprite.uv.y}, {sprite.uv.z, sprite.uv.w}, {sprite.uv.x, sprite.uv.w}};
    for (std::size_t i = 0; i < 4; ++i) item.corners[i] = {sprite.corners[i], uvs[i], sprite.colour, sprite.greyscale ? 1.f : 0.f};
    sprites_.push_back({item, sprite.sortingOrder});
}

void Renderer::DrawBillboard(glm::vec3 centre, float size, Color colour, const Texture* texture, int sortingOrder) {
    const glm::vec3 right = cameraRight_ * (size / 2.f), up = cameraUp_ * (size / 2.f);
    DrawSprite({{centre - right - up, centre + right - up, centre + right + up, centre - right + up}, texture,
                {0.f, 0.f, 1.f, 1.f}, colour, sortingOrder});
}

void Renderer::DrawLine(glm::vec3 from, glm::vec3 to, Color colour, bool depthTest) {
    auto& lines = depthTest ? lines_ : overlayLines_;
    lines.push_back({from, {0.f, 0.f}, colour});
    lines.push_back({to, {0.f, 0.f}, colour});
}

void Renderer::PushUiQuad(const ScreenRect& rect, glm::vec4 uv, Color colour, GLuint texture) {
    const glm::vec2 lo = rect.min, hi = rect.max();
    ui_.push_back({texture,
                   {Vertex{{lo.x, lo.y, 0.f}, {uv.x, uv.y}, colour}, Vertex{{hi.x, lo.y, 0.f}, {uv.z, uv.y}, colour},
                    Vertex{{hi.x, hi.y, 0.f}, {uv.z, uv.w}, colour}, Vertex{{lo.x, hi.y, 0.f}, {uv.x, uv.w}, colour}}});
}

void Renderer::DrawImage(const UiImage& image) {
    const Texture& texture = image.texture ? *image.texture : *white_;
    const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
    ScreenRect shown = image.rect;
    const int axis = image.fill == FillDirection::Horizontal ? 0 : 1;
    // The start must move before the size is scaled: a width of 200 at fill .25 from the end
    // starts 150 further on and is 50 wide.
    if (image.fillFromEnd) shown.min[axis] += shown.size[axis] * (1.f - fill);
    shown.size[axis] *= fill;
    // Slicing the full rect and then clipping keeps the borders' scale fixed as the fill changes.
    // At fill 0 Clip rejects every part.
    for (auto [rect, uv] : Slices(image, texture.size()))
        if (Clip(rect, uv, shown)) PushUiQuad(rect, uv, image.colour, texture.id());
}

void Renderer::DrawText(const std::vector<TextRun>& runs, const TextBox& box) {
    // Glyph quads use the font's texture and sprite quads their sheet's; a sprite whose sheet
    // textures_ does not find is left out.
    for (const TextQuad& q : LayoutText(font_, runs, box)) {
        if (!q.sprite) {
            PushUiQuad(q.rect, q.uv, q.colour, font_.texture().id());
        } else if (const Texture* sheet = textures_.Find(*q.sprite->sheet())) {
            PushUiQuad(q.rect, TextureCache::UvOf(*q.sprite, *sheet), q.colour, sheet->id());
        }
    }
}

float Renderer::DepthOf(glm::vec3 worldPoint) const {
    // Depth after projection grows with distance whichever way the camera's axes point.
    const glm::vec4 clip = viewProjection_ * glm::vec4(worldPoint, 1.f);
    // Under perspective, w is 0 for points in the camera's own plane, where the division would
    // have no finite result.
    return clip.w != 0.f ? clip.z / clip.w : clip.z;
}

// Opaque meshes fill the depth buffer first, then transparent items are tested against it from far
// to near, and lines follow.
void Renderer::FlushCamera() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    UseMeshShader();
    // Regrouping is possible here because the depth test, not the drawing order, decides which
    // opaque surface shows.
    DrawMeshes(GroupedByMesh(opaque_));

    std::vector<SortedItem> sorted;
    sorted.reserve(transparent_.size() + sprites_.size());
    // Meshes sort by their origin, the model's translation, and always with sorting order 0;
    // sprites sort by the mean of their corners.
    for (std::size_t i = 0; i < transparent_.size(); ++i)
        sorted.push_back({true, i, 0, DepthOf(glm::vec3(transparent_[i].instance.model[3]))});
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        glm::vec3 centre{0.f};
        for (const Vertex& v : sprites_[i].quad.corners) centre += v.position / 4.f;
        sorted.push_back({false, i, sprites_[i].sortingOrder, DepthOf(centre)});
    }
    // Sorting order outranks depth: a sprite at -1 is drawn before every transparent mesh and one
    // at 1 after them, however far away. Stability keeps ties in queue order, with meshes before
    // sprites.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SortedItem& a, const SortedItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up: alpha .5 over 1 gives .5 +
    // .5 = 1, where the colour factors would give .75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items still test depth but don't write it, so one cannot hide another that is
    // drawn later.
    glDepthMask(GL_FALSE);
    // Blending needs the sorted order: each run of meshes, or of sprites, is one batch.
    std::vector<const MeshItem*> meshes;
    std::vector<const QuadItem*> quads;
    for (std::size_t first = 0; first < sorted.size();) {
        const bool isMesh = sorted[first].isMesh;
        // The inner loop takes at least the item at `first`, so the outer one advances. Mesh,
        // mesh, sprite, mesh makes three batches.
        std::size_t end = first;
        for (; end < sorted.size() && sorted[end].isMesh == isMesh; ++end) {
            if (isMesh) meshes.push_back(&transparent_[sorted[end].index]);
            else quads.push_back(&sprites_[sorted[end].index].quad);
        }
        if (isMesh) {
            // Needed for each batch, since DrawQuads switches to the other program.
            UseMeshShader();
            DrawMeshes(meshes);
            meshes.clear();
        } else {
            DrawQuads(quads, viewProjection_);
            quads.clear();
        }
        first = end;
    }
    DrawLines(lines_, viewProjection_);
    glDisable(GL_DEPTH_TEST);
    DrawLines(overlayLines_, viewProjection_);
    glEnable(GL_DEPTH_TEST);
    // glClear leaves depth untouched while depth writes are off, and SetCamera clears right after
    // this flush.
    glDepthMask(GL_TRUE);

    // Only now may the queues be emptied, as the batches above point into them. ui_ is kept for
    // EndFrame.
    opaque_.clear();
    transparent_.clear();
    sprites_.clear();
    lines_.clear();
    overlayLines_.clear();
}

// Numbers each mesh by its first appearance and sorts by that number, so A, B, A, C becomes A, A,
// B, C with each mesh's copies in queue order. The pointers lead into `items`, which must not
// change while they are used.
std::vector<const Renderer::MeshItem*> Renderer::GroupedByMesh(const std::vector<MeshItem>& items) {
    std::unordered_map<const Mesh*, std::size_t> firstQueued;
    for (const MeshItem& item : items) firstQueued.try_emplace(item.mesh, firstQueued.size());
    std::vector<const MeshItem*> grouped;
    grouped.reserve(items.size());
    for (const MeshItem& item : items) grouped.push_back(&item);
    std::stable_sort(grouped.begin(), grouped.end(),
                     [&](const MeshItem* a, const MeshItem* b) { return firstQueued.at(a->mesh) < firstQueued.at(b->mesh); });
    return grouped;
}

// Joins only neighbours with the same mesh into one instanced call, which keeps the given order:
// A, A, B, A makes three calls.
void Renderer::DrawMeshes(const std::vector<const MeshItem*>& meshes) {
    for (std::size_t first = 0; first < meshes.size();) {
        instances_.clear();
        std::size_t end = first;
        for (; end < meshes.size() && meshes[end]->mesh == meshes[first]->mesh; ++end) instances_.push_back(meshes[end]->instance);
        meshes[first]->mesh->Draw(instances_);
        first = end;
    }
}

void Renderer::UseMeshShader() const {
    meshShader_.Use();
    // Uniforms belong to the program in use, so the matrix is set after Use.
    Shader::Set(meshViewProjection_, viewProjection_);
}

void Renderer::UseQuadShader(const glm::mat4& viewProjection) const {
    quadShader_.Use();
    Shader::Set(quadViewProjection_, viewProjection);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(streamArray_);
    // Binding the vertex array does not bind its GL_ARRAY_BUFFER, which the callers' glBufferData
    // writes to.
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
}

void Renderer::DrawQuads(const std::vector<const QuadItem*>& quads, const glm::mat4& viewProjection) {
    if (quads.empty()) return;
    stream_.clear();
    for (const QuadItem* q : quads) {
        const auto& c = q->corners;
        // Two triangles share the diagonal from corner 0 to corner 2, six vertices a quad.
        stream_.insert(stream_.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
    }
    UseQuadShader(viewProjection);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_.size() * sizeof(Vertex)), stream_.data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    while (first < quads.size()) {
        // One upload serves all quads, with one draw call per run of equal textures. Textures T,
        // T, U draw 12 vertices from 0, then 6 from 12.
        std::size_t end = first + 1;
        while (end < quads.size() && quads[end]->texture == quads[first]->texture) ++end;
        glBindTexture(GL_TEXTURE_2D, quads[first]->texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
        first = end;
    }
}

void Renderer::DrawLines(const std::vector<Vertex>& lines, const glm::mat4& viewProjection) {
    if (lines.empty()) return;
    UseQuadShader(viewProjection);
    // The quad shader samples a texture, so lines, which have none, use the white one.
    glBindTexture(GL_TEXTURE_2D, white_->id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(Vertex)), lines.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
}

void Renderer::EndFrame() {
    FlushCamera();
    // The user interface covers the whole screen, whatever part the last camera had.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screenSize().x, screenSize().y);
    // Without a depth test the interface stacks in the order queued, later quads over earlier
    // ones.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::vec2 size = screenSize();
    std::vector<const QuadItem*> quads;
    for (const QuadItem& q : ui_) quads.push_back(&q);
    // One unit is one pixel, with y 0 at the framebuffer's first row.
    DrawQuads(quads, glm::ortho(0.f, size.x, 0.f, size.y, -1.f, 1.f));
    ui_.clear();
    glBindVertexArray(0);
}

}  // namespace engine::gl
