// The listener components, one per shared value class (the transform value has none).
#pragma once
#include "Base/Runtime/Values/BaseValueListener.h"
#include "Base/Runtime/Values/Values.h"

namespace Quarn::Base {

// The first argument must be the value type of the asset class given second: the inherited code
// binds a callback taking that type to the asset and returns the asset's value as a reference to
// it.
class BoolValueListener final : public BaseValueListener<bool, BoolValue> {};
class ColorValueListener final : public BaseValueListener<engine::Color, ColorValue> {};
class FloatValueListener final : public BaseValueListener<float, FloatValue> {};
class IntValueListener final : public BaseValueListener<int, IntValue> {};
// Responses receive position and rotation together, even when a set changed just one of them.
class PositionAndRotationValueListener final : public BaseValueListener<PositionAndRotation, PositionAndRotationValue> {};
class QuaternionValueListener final : public BaseValueListener<glm::quat, QuaternionValue> {};
class StringValueListener final : public BaseValueListener<std::string, StringValue> {};
class Vector2ValueListener final : public BaseValueListener<glm::vec2, Vector2Value> {};
class Vector3ValueListener final : public BaseValueListener<glm::vec3, Vector3Value> {};

}  // namespace Quarn::Base
