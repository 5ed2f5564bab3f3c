// Copying a live object tree, with the result that instantiating a template of it would give: the
// same names, layers, active flags, local poses and enabled flags, a fresh component of the same
// registered class for every component, and the live value of every declared field (FieldCopy.h),
// with handles into the original tree turned to the copy. What a class keeps outside its declared
// fields starts as a new object's would, and the copy's hooks run as for a new object.
#pragma once
#include "Engine/Core/SceneObject.h"

namespace engine {

// Builds the copy under `parent` (nullptr: the active scene's root) and wakes it. Throws
// std::logic_error, before anything is built, when a component's class is not registered.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
