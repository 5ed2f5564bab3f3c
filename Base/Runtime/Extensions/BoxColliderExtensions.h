// The world-space box of a box collider, for the box queries and debug drawing.
#pragma once
#include "Base/Runtime/Math/Box.h"
#include "Engine/Physics/Colliders.h"

namespace Quarn::Base::BoxColliderExtensions {

// Centre: the collider's centre as a world point; half-extents: half the size times the world
// scale; rotation: the object's world rotation.
Runtime::Math::Box GetWorldBox(const engine::BoxCollider& collider);

}  // namespace Quarn::Base::BoxColliderExtensions
