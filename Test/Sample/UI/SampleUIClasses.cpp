/*
 * Registers the sample components and assets by class, once per process, through a function-local
 * static.
 */
#include "Test/Sample/UI/SampleUIClasses.h"

#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Engine/Assets/Fields.h"
#include "Test/Sample/UI/InventoryMock.h"
#include "Test/Sample/UI/ResourceReceiverSample.h"
#include "Test/Sample/UI/ResourceSample.h"
#include "Test/Sample/UI/SampleResourceCollectionOverlay.h"

namespace Quarn::Base::Test::Samples::UI {

void RegisterSampleUIClasses() {
    // The static is initialised on the first call only, and the language makes a concurrent caller
    // wait for it. A new sample class has to be added to this list to be registered here.
    static const engine::RegisterOnce once([](engine::ClassRegistry& registry) {
        Quarn::Base::RegisterBaseUIClasses();
        ENGINE_COMPONENT(registry, Quarn::Base::Test::Samples::UI::InventoryMock);
        ENGINE_COMPONENT(registry, Quarn::Base::Test::Samples::UI::ResourceReceiverSample);
        ENGINE_COMPONENT(registry, Quarn::Base::Test::Samples::UI::SampleResourceCollectionOverlay);
        ENGINE_ASSET(registry, Quarn::Base::Test::Samples::UI::ResourceSample);
        ENGINE_ASSET(registry, Quarn::Base::Test::Samples::UI::ResourceSampleWithSetup);
    });
}

}  // namespace Quarn::Base::Test::Samples::UI
