/*
 * Puts the framework's components and assets into the class registry in one pass, after the
 * animation, physics and render classes they build on. The list is written by hand, so a new class
 * needs both its header included above and a line here. Components and assets go through different
 * macros, and each entry must use the one for its kind.
 */
#include "Base/Runtime/BaseRuntimeClasses.h"

#include "Base/Runtime/Components/ActivateOnKeypress.h"
#include "Base/Runtime/Components/CameraSystem.h"
#include "Base/Runtime/Components/Follow.h"
#include "Base/Runtime/Components/GameMode.h"
#include "Base/Runtime/Components/GameModeController.h"
#include "Base/Runtime/Components/PositionAndRotationUpdaterBase.h"
#include "Base/Runtime/Components/RagdollController.h"
#include "Base/Runtime/Components/ShakeConfig.h"
#include "Base/Runtime/Components/SimpleCameraShakeManager.h"
#include "Base/Runtime/Currency.h"
#include "Base/Runtime/Math/MiscMath.h"
#include "Base/Runtime/QuarnGlobal.h"
#include "Base/Runtime/Routines/QuarnRoutineRunner.h"
#include "Base/Runtime/Values/ValueListeners.h"
#include "Base/Runtime/Values/Values.h"
#include "Engine/Animation/AnimationClasses.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Physics/PhysicsClasses.h"
#include "Engine/Render/RenderClasses.h"

namespace Quarn::Base {

void RegisterBaseRuntimeClasses() {
    // A function-local static is initialised on the first call only, so later calls pass straight
    // over it.
    static const engine::RegisterOnce once([](engine::ClassRegistry& registry) {
        // These calls run inside the callback, so the engine libraries are registered before the
        // first framework class below.
        engine::RegisterAnimationClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterRenderClasses();
        // ActivateOnKeypress lives in the global namespace, hence the bare name. Entries from
        // Quarn::Base are spelled in full although this code already stands in that namespace;
        // keep the same form for new ones.
        ENGINE_COMPONENT(registry, ActivateOnKeypress);
        ENGINE_COMPONENT(registry, RagdollController);
        ENGINE_COMPONENT(registry, Quarn::Base::CameraSystem);
        ENGINE_COMPONENT(registry, Quarn::Base::Follow);
        ENGINE_COMPONENT(registry, Quarn::Base::GameMode);
        ENGINE_COMPONENT(registry, Quarn::Base::GameModeController);
        ENGINE_COMPONENT(registry, Quarn::Base::PositionAndRotationUpdaterBase);
        ENGINE_COMPONENT(registry, Quarn::Base::SimpleCameraShakeManager);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::Math::MiscMath);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::Routines::QuarnRoutineRunner);
        // Listeners are components, so they sit on scene objects; the values they are named after
        // are registered as assets further down.
        ENGINE_COMPONENT(registry, Quarn::Base::BoolValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::ColorValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::FloatValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::IntValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::PositionAndRotationValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::QuaternionValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::StringValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::Vector2ValueListener);
        ENGINE_COMPONENT(registry, Quarn::Base::Vector3ValueListener);
        // Assets start here: data objects rather than parts of a scene object.
        ENGINE_ASSET(registry, Quarn::Base::CameraShakeCollection);
        ENGINE_ASSET(registry, Quarn::Base::QuarnGlobal);
        ENGINE_ASSET(registry, Quarn::Base::Runtime::Currency);
        ENGINE_ASSET(registry, Quarn::Base::BoolValue);
        ENGINE_ASSET(registry, Quarn::Base::ColorValue);
        ENGINE_ASSET(registry, Quarn::Base::FloatValue);
        ENGINE_ASSET(registry, Quarn::Base::IntValue);
        ENGINE_ASSET(registry, Quarn::Base::PositionAndRotationValue);
        ENGINE_ASSET(registry, Quarn::Base::QuaternionValue);
        ENGINE_ASSET(registry, Quarn::Base::StringValue);
        // The one value type in this list with no listener of its own registered above.
        ENGINE_ASSET(registry, Quarn::Base::TransformValue);
        ENGINE_ASSET(registry, Quarn::Base::Vector2Value);
        ENGINE_ASSET(registry, Quarn::Base::Vector3Value);
    });
}

}  // namespace Quarn::Base
