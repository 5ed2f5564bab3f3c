// What draws an object: a mesh or a sprite with a material. The shared material is designer data
// that many renderers may use; material() gives this renderer its own copy on first use, so that
// changing it changes only this renderer.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/SpriteSheet.h"

namespace engine {

class Renderer : public Component {
public:
    // The renderer's own material, copied from the shared one (or a default one) on first use.
    Material& material();
    // The own copy when there is one, otherwise the shared material; nullptr when neither is set.
    const Material* activeMaterial() const;
    Material* sharedMaterial() const { return sharedMaterial_; }
    // Sets the shared material and drops the renderer's own copy.
    void SetSharedMaterial(Material* material);
    // Within a layer, higher orders draw later (in front).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The named group the renderer draws in; groups draw in the order the project lists them.
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    static void Fields(FieldList<Renderer>& f);

private:
    Material* sharedMaterial_ = nullptr;
    std::unique_ptr<Material> instance_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

class MeshRenderer final : public Renderer {
public:
    const Mesh* mesh() const { return mesh_.get(); }
    void SetMesh(MeshRef mesh) { mesh_ = mesh; }

    static void Fields(FieldList<MeshRenderer>& f);

private:
    MeshRef mesh_;
};

class SpriteRenderer final : public Renderer {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Multiplies the material's colour.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }

    static void Fields(FieldList<SpriteRenderer>& f);

private:
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
