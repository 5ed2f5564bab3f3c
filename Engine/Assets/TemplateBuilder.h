// Engine-internal: turns an expanded template tree into a detached object tree with its fields read
// and its references resolved. No hook runs.
#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Core/SceneObject.h"

namespace engine {

struct TemplateBuilder {
    static std::unique_ptr<SceneObject> Build(const nlohmann::json& tree);
};

}  // namespace engine
