// Per-axis drag applied by hand to a rigid body's velocity.
#pragma once
#include <glm/vec3.hpp>

#include "Engine/Physics/Rigidbody.h"

namespace Quarn::Base::RigidBodyExtensions {

// One fixed step's worth of drag: each velocity axis is scaled by (1 - drag * step). Nothing clamps
// the factor, so drag * step above 1 reverses that axis.
void ApplyDrag(engine::Rigidbody& body, glm::vec3 drag);

}  // namespace Quarn::Base::RigidBodyExtensions
