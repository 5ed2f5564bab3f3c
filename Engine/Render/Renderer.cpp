/*
 * Maps renderer data to members and settles which material a renderer uses: instance_, its own
 * copy, wins over the shared one once material() has made it.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Assets/Fields.h"

namespace engine {

void Renderer::Fields(FieldList<Renderer>& f) {
    f("material", &Renderer::sharedMaterial_);
    f("sortingOrder", &Renderer::sortingOrder_);
    f("sortingLayerName", &Renderer::sortingLayerName_);
}

Material& Renderer::material() {
    if (!instance_) {
        instance_ = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_unique<Material>();
        if (!sharedMaterial_) instance_->SetName("Default (Instance)");
    }
    return *instance_;
}

const Material* Renderer::activeMaterial() const { return instance_ ? instance_.get() : sharedMaterial_; }

void Renderer::SetSharedMaterial(Material* material) {
    sharedMaterial_ = material;
    // Destroys the own copy, so references from earlier material() calls dangle; the next call
    // copies the new shared material.
    instance_.reset();
}

void MeshRenderer::Fields(FieldList<MeshRenderer>& f) {
    // Takes in the base fields, so mesh data can set material and sorting too.
    f.Base<Renderer>();
    f("mesh", &MeshRenderer::mesh_);
}

void SpriteRenderer::Fields(FieldList<SpriteRenderer>& f) {
    f.Base<Renderer>();
    f("sprite", &SpriteRenderer::sprite_);
    f("color", &SpriteRenderer::color_);
    f("flipX", &SpriteRenderer::flipX_);
    f("flipY", &SpriteRenderer::flipY_);
}

}  // namespace engine
