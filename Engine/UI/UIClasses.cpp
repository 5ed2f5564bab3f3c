/*
 * Enters the user interface components in the class registry, with the render classes first. The
 * work hangs on a function-local static, so it belongs to the first call.
 */
#include "Engine/UI/UIClasses.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"

namespace engine {

void RegisterUIClasses() {
    static const RegisterOnce once([](ClassRegistry& registry) {
        // Nested inside the one-time callback, so callers need no separate call for the render
        // classes before this one.
        RegisterRenderClasses();
        ENGINE_COMPONENT(registry, engine::Button);
        ENGINE_COMPONENT(registry, engine::Canvas);
        ENGINE_COMPONENT(registry, engine::FadeGroup);
        ENGINE_COMPONENT(registry, engine::GridLayout);
        ENGINE_COMPONENT(registry, engine::Image);
        ENGINE_COMPONENT(registry, engine::Label);
        ENGINE_COMPONENT(registry, engine::RectTransform);
        ENGINE_COMPONENT(registry, engine::Toggle);
        ENGINE_COMPONENT(registry, engine::ToggleGroup);
    });
}

}  // namespace engine
