// Engine-internal: turns an expanded template tree into a detached object tree with its fields read
// and its references resolved, recording how its callbacks are wired when asked. No hook runs.
#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Assets/WiredCallbacks.h"
#include "Engine/Core/SceneObject.h"

namespace engine {

struct TemplateBuilder {
    static std::unique_ptr<SceneObject> Build(const nlohmann::json& tree, WiredCallbacks* wiring = nullptr);
};

}  // namespace engine
