/*
 * Keeps stage and function pairs in one table and runs a stage's functions in registration order.
 */
#include "Engine/Core/Initializers.h"

#include <utility>
#include <vector>

#include "Engine/Core/Lifecycle.h"

namespace engine {
namespace {
std::vector<std::pair<LoadStage, void (*)()>>& Registry() {
    // Made on first use, since static registrations may run before this file's own statics.
    static std::vector<std::pair<LoadStage, void (*)()>> registry;
    return registry;
}
}  // namespace

OnLoadRegistration::OnLoadRegistration(LoadStage stage, void (*function)()) { Registry().emplace_back(stage, function); }

void RunInitializers(LoadStage stage) {
    for (const auto& [s, function] : Registry())
        if (s == stage) Guarded(function);
}

}  // namespace engine
