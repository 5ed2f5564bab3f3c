/*
 * Registers this layer's components and assets by class, so that their field lists can be reached
 * through the class registry. One static object guards the whole list, and the layers below are
 * registered from inside it.
 */
#include "Base/Runtime/UI/BaseUIClasses.h"

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/UI/CTA.h"
#include "Base/Runtime/UI/CTAAnimation.h"
#include "Base/Runtime/UI/CTAConfig.h"
#include "Base/Runtime/UI/CTACriteria.h"
#include "Base/Runtime/UI/InfoOverlay.h"
#include "Base/Runtime/UI/ResourceCollection.h"
#include "Base/Runtime/UI/ResourceContainer.h"
#include "Base/Runtime/UI/ResourceMoveOverlay.h"
#include "Base/Runtime/UI/TextToSpriteDB.h"
#include "Base/Runtime/UI/UIElementsCollection.h"
#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Physics/PhysicsClasses.h"
#include "Engine/UI/UIClasses.h"

namespace Quarn::Base {

void RegisterBaseUIClasses() {
    // A function-local static is initialised on the first call only, so the list runs once however
    // many callers ask for it.
    static const engine::RegisterOnce once([](engine::ClassRegistry& registry) {
        // The layers below come first; calling them here means a caller needs just this one
        // function.
        RegisterBaseRuntimeClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterUIClasses();
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::UI::CTA);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::UI::InfoOverlay);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::UI::ResourceCollection);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::UI::ResourceContainer);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::UI::ResourceMoveOverlay);
        ENGINE_COMPONENT(registry, Quarn::Base::Runtime::UI::UIManager);
        ENGINE_ASSET(registry, Quarn::Base::Runtime::UI::CTAAnimation);
        ENGINE_ASSET(registry, Quarn::Base::Runtime::UI::CTAConfig);
        // The concrete criteria is listed, not its abstract base CTACriteria, whose fields it
        // takes in through its own field list.
        ENGINE_ASSET(registry, Quarn::Base::Runtime::UI::CTACriteriaAlwaysOn);
        ENGINE_ASSET(registry, Quarn::Base::Runtime::UI::TextToSpriteDB);
        ENGINE_ASSET(registry, Quarn::Base::Runtime::UI::UIElementsCollection);
    });
}

}  // namespace Quarn::Base
