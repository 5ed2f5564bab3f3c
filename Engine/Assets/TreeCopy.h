// Engine-internal: the detached copy of an object tree whose component classes are all registered,
// with every declared field copied (FieldCopy.h). No hook runs; adopting the copy wakes it. Copying
// a template's prototype this way, with how its callbacks were wired, is how a template is
// instantiated.
#pragma once
#include <memory>

#include "Engine/Assets/WiredCallbacks.h"
#include "Engine/Core/SceneObject.h"

namespace engine {

std::unique_ptr<SceneObject> CopyDetached(const SceneObject& original, const WiredCallbacks* wiring = nullptr);

}  // namespace engine
