/*
 * Registers the package's single component through a function-local static, which C++ initialises
 * on the first call only.
 */
#include "Runner/Runtime/RunnerClasses.h"

#include "Engine/Assets/Fields.h"
#include "Runner/Runtime/SegmentPositioner.h"

namespace Quarn::Runner {

void RegisterRunnerClasses() {
    static const engine::RegisterOnce once([](engine::ClassRegistry& registry) {
        ENGINE_COMPONENT(registry, Quarn::Runner::SegmentPositioner);
    });
}

}  // namespace Quarn::Runner
