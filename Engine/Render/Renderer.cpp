#include "Engine/Render/Renderer.h"

namespace engine {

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
    instance_.reset();
}

}  // namespace engine
