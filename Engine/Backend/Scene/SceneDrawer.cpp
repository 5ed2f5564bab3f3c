/*
 * Each Draw gathers the enabled cameras and the drawable objects in one walk, sorts the cameras by
 * depth and submits the whole object list once per camera, with the canvases following after the
 * last one. World components become GL meshes, sprites and billboards, while canvas elements are
 * first projected to screen rectangles. The gathered pointers serve a single Draw; what stays
 * between calls is the map of GPU meshes, filled as meshes are first drawn.
 */
#include "Engine/Backend/Scene/SceneDrawer.h"

#include <algorithm>

#include "Engine/Core/Scene.h"
#include "Engine/Debug/DebugLines.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Cuts `share` of the sprite off its right side, the picture with it (a fill bar emptying).
void ClipRight(gl::Sprite& sprite, float share) {
    // Corners 1 and 2 form the right edge and slide towards 0 and 3, so a rotated sprite is cut
    // along its own width. With share 0.25, an edge from 0 to 8 ends at 6, and u from 0.5 to 1
    // ends at 0.875, which keeps the picture unstretched.
    const float keep = 1.f - share;
    auto& c = sprite.corners;
    c[1] = c[0] + (c[1] - c[0]) * keep;
    c[2] = c[3] + (c[2] - c[3]) * keep;
    sprite.uv.z = sprite.uv.x + (sprite.uv.z - sprite.uv.x) * keep;
}

// White is the neutral factor in Multiply, so a renderer without an active material keeps its own
// colour.
Color MaterialColour(const Renderer& r) { return r.activeMaterial() ? r.activeMaterial()->color() : Color::White(); }

// Calls `visit` for each enabled T of an object that is active in the hierarchy, in component order.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit&& visit) {
    // The cast also accepts classes derived from T. Only the component's own flag is tested here;
    // that the object is active is up to the caller.
    for (const auto& component : object.components())
        if (auto* t = dynamic_cast<T*>(component.get()); t && t->enabled()) visit(*t);
}

// Decides which objects reach DrawObject at all. A new drawable component that is neither a
// Renderer nor a ParticleSystem must be added here as well, or an object holding nothing else is
// skipped.
bool Draws(const Component& c) {
    return c.enabled() && (dynamic_cast<const Renderer*>(&c) || dynamic_cast<const ParticleSystem*>(&c));
}

// The screen rectangle (pixels, origin bottom left) around the element's corners.
gl::ScreenRect ScreenRectOf(const Canvas& canvas, const RectTransform& rect) {
    // Inverted limits, so the first corner replaces both. Corners spanning (10, 20) to (110, 60)
    // give position (10, 20) and size (100, 40); a rotated element gets the upright box around it.
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (const glm::vec3& corner : rect.WorldCorners()) {
        const glm::vec2 p = canvas.WorldToScreenPoint(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

void DrawImage(gl::Renderer& renderer, const Canvas& canvas, const Image& image) {
    gl::UiImage drawn;
    drawn.rect = ScreenRectOf(canvas, image.rectTransform());
    drawn.colour = image.drawnColor();
    // Without a sprite the texture, uv and border keep their defaults, and the rectangle is still
    // submitted in the image's colour.
    if (const Sprite& sprite = image.sprite()) {
        drawn.texture = renderer.textures().Find(*sprite.sheet());
        if (drawn.texture) drawn.uv = gl::TextureCache::UvOf(sprite, *drawn.texture);
        drawn.border = sprite.frame()->border;
    }
    // Radial360 and the image types other than Filled leave the fill fields at their defaults.
    if (image.type() == ImageType::Filled && image.fillMethod() != FillMethod::Radial360) {
        drawn.fillAmount = image.fillAmount();
        drawn.fill = image.fillMethod() == FillMethod::Horizontal ? gl::FillDirection::Horizontal : gl::FillDirection::Vertical;
        drawn.fillFromEnd = image.fillOrigin() == 1;
    }
    renderer.DrawImage(drawn);
}

void DrawLabel(gl::Renderer& renderer, const Canvas& canvas, const Label& label) {
    const RectTransform& rect = label.rectTransform();
    gl::TextBox box;
    box.rect = ScreenRectOf(canvas, rect);
    // Canvas units to screen pixels: 1 on an overlay, the camera's scale in front of a camera.
    const float height = rect.rect().height;
    // A rectangle 50 units high that covers 100 pixels doubles a font size of 24 to 48. A height
    // of zero falls back to a factor of 1 instead of dividing by it.
    box.fontSize = label.fontSize() * (height > 0.f ? box.rect.size.y / height : 1.f);
    box.align = label.alignment() == TextAlignment::Left    ? gl::TextAlign::Left
              : label.alignment() == TextAlignment::Right   ? gl::TextAlign::Right
                                                            : gl::TextAlign::Center;
    box.verticalAlign = gl::VerticalAlign::Middle;
    // A separate copy, so the fade applies to this frame alone and does not build up in the
    // label's own runs.
    std::vector<TextRun> runs = label.runs();
    const float fade = FadeGroup::AlphaOf(label.gameObject());
    for (TextRun& run : runs) run.color.a *= fade;
    renderer.DrawText(runs, box);
}

}  // namespace

void SceneDrawer::Draw(gl::Renderer& renderer) {
    // One walk of the scenes finds the cameras and what they draw; each camera then goes over that list.
    std::vector<const Camera*> cameras;
    std::vector<const SceneObject*> drawn;
    SceneManager::ForEachActiveObject([&](SceneObject& object) {
        ForEachEnabled<Camera>(object, [&](const Camera& camera) { cameras.push_back(&camera); });
        if (std::ranges::any_of(object.components(), [](const auto& c) { return Draws(*c); })) drawn.push_back(&object);
    });
    // Stable, so cameras of equal depth keep the order of the walk. Which one comes first matters,
    // because it alone paints the background.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // With no enabled camera this loop does nothing: neither objects nor debug lines are drawn,
    // but the canvases still are.
    for (std::size_t i = 0; i < cameras.size(); ++i) DrawWorld(renderer, *cameras[i], i == 0, drawn);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawingOrder()) DrawCanvas(renderer, *canvas, canvas->gameObject());
}

void SceneDrawer::DrawWorld(gl::Renderer& renderer, const Camera& camera, bool first,
                            const std::vector<const SceneObject*>& drawn) {
    // The first camera paints the background; later ones draw over it.
    renderer.SetCamera(camera.worldToCameraMatrix(), camera.projectionMatrix(),
                       first ? std::optional<Color>(camera.backgroundColor()) : std::nullopt, camera.rect());
    for (const SceneObject* object : drawn) DrawObject(renderer, *object);
    // Submitted again for each camera, so the lines show in every camera's view.
    for (const DebugLine& line : Runtime::GetSystem<DebugLines>().Lines())
        renderer.DrawLine(line.start, line.end, line.color, line.depthTest);
}

// Draws by kind, meshes then sprites then particles, whatever order the components have. Particle
// positions are passed on without the model matrix.
void SceneDrawer::DrawObject(gl::Renderer& renderer, const SceneObject& object) {
    const glm::mat4 model = object.transform().localToWorldMatrix();
    ForEachEnabled<MeshRenderer>(object, [&](const MeshRenderer& r) {
        if (r.mesh()) renderer.DrawMesh(GpuMesh(*r.mesh()), model, MaterialColour(r));
    });
    ForEachEnabled<SpriteRenderer>(object, [&](const SpriteRenderer& r) {
        const Sprite& sprite = r.sprite();
        if (!sprite) return;
        gl::Sprite drawn;
        drawn.corners = gl::QuadCorners(model, sprite.size(), sprite.frame()->pivot);
        drawn.texture = renderer.textures().Find(*sprite.sheet());
        if (drawn.texture) drawn.uv = gl::TextureCache::UvOf(sprite, *drawn.texture);
        // Swapping the ends of the uv range mirrors the picture while the corners stay where they
        // are.
        if (r.flipX()) std::swap(drawn.uv.x, drawn.uv.z);
        if (r.flipY()) std::swap(drawn.uv.y, drawn.uv.w);
        drawn.colour = Multiply(MaterialColour(r), r.color());
        drawn.sortingOrder = r.sortingOrder();
        if (const Material* material = r.activeMaterial()) {
            drawn.greyscale = material->IsKeywordEnabled(kGreyscaleKeyword);
            // Cut after the flip, so that the side lost is the right one as flipped: u from 1 to 0
            // with a quarter cut becomes 1 to 0.25, where cutting first would leave 0.75 to 0.
            ClipRight(drawn, std::clamp(material->GetFloat(kClipUvRight), 0.f, 1.f));
        }
        renderer.DrawSprite(drawn);
    });
    ForEachEnabled<ParticleSystem>(object, [&](const ParticleSystem& system) {
        for (const Particle& p : system.particles()) renderer.DrawBillboard(p.position, p.size, p.color);
    });
}

void SceneDrawer::DrawCanvas(gl::Renderer& renderer, const Canvas& canvas, SceneObject& object) {
    // Pre-order in child order: parents behind their children, later siblings in front.
    ForEachEnabled<Image>(object, [&](const Image& image) { DrawImage(renderer, canvas, image); });
    // Labels follow the images of the same object, so its text lies over its own picture.
    ForEachEnabled<Label>(object, [&](const Label& label) { DrawLabel(renderer, canvas, label); });
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        SceneObject& child = *object.children()[i];
        // The object's own flag is enough, since the recursion gets here only through parents that
        // passed this test; an inactive child takes its whole subtree with it.
        if (child.activeSelf()) DrawCanvas(renderer, canvas, child);
    }
}

// Uploads a mesh the first time it is drawn and reuses it afterwards. The key is the mesh's
// address, so equal meshes at different addresses get separate GPU copies. Nothing here erases an
// entry, so the returned reference holds as long as the drawer does.
const gl::Mesh& SceneDrawer::GpuMesh(const Mesh& mesh) {
    auto& gpu = meshes_[&mesh];
    if (!gpu) gpu = std::make_unique<gl::Mesh>(mesh);
    return *gpu;
}

}  // namespace engine
