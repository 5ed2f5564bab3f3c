/*
 * Lists the render components and assets in the class registry, through one function that has the
 * physics classes registered first.
 */
#include "Engine/Render/RenderClasses.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/PhysicsClasses.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/Impulse.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Render/VirtualCamera.h"

namespace engine {

void RegisterRenderClasses() {
    // The function-local static is built on the first call only, so later calls register nothing.
    // A new render class needs a line here; the base Renderer has none, only its two concrete
    // kinds.
    static const RegisterOnce once([](ClassRegistry& registry) {
        RegisterPhysicsClasses();
        ENGINE_COMPONENT(registry, engine::Camera);
        ENGINE_COMPONENT(registry, engine::CameraBrain);
        ENGINE_COMPONENT(registry, engine::ImpulseSource);
        ENGINE_COMPONENT(registry, engine::MeshRenderer);
        ENGINE_COMPONENT(registry, engine::ParticleSystem);
        ENGINE_COMPONENT(registry, engine::SpriteRenderer);
        ENGINE_COMPONENT(registry, engine::VirtualCamera);
        ENGINE_ASSET(registry, engine::Material);
        ENGINE_ASSET(registry, engine::SpriteSheet);
    });
}

}  // namespace engine
