/*
 * Registers the tap components together with the physics, render and interface classes they rely
 * on, once per process.
 */
#include "Engine/Taps/TapClasses.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Physics/PhysicsClasses.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Taps/Selectable.h"
#include "Engine/Taps/TapDetector.h"
#include "Engine/Taps/TapSelector.h"
#include "Engine/UI/UIClasses.h"

namespace engine {

void RegisterTapClasses() {
    // A function-local static is built on the first call only, so later calls pass over it.
    static const RegisterOnce once([](ClassRegistry& registry) {
        RegisterPhysicsClasses();
        RegisterRenderClasses();
        RegisterUIClasses();
        ENGINE_COMPONENT(registry, engine::Selectable);
        ENGINE_COMPONENT(registry, engine::TapDetector);
        ENGINE_COMPONENT(registry, engine::TapSelector);
    });
}

}  // namespace engine
