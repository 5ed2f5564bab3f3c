// The shared value asset classes, one per value type.
#pragma once
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Base/Runtime/Values/BaseValue.h"
#include "Base/Runtime/Values/PositionAndRotation.h"
#include "Base/Runtime/Values/TransformData.h"
#include "Engine/Core/Color.h"

namespace Quarn::Base {

// BaseValue's constructor is protected, so a value type needs a derived class like these to exist
// as an asset. A new one starts at its type's empty value, here false.
class BoolValue final : public BaseValue<bool> {};
class ColorValue final : public BaseValue<engine::Color> {};
class FloatValue final : public BaseValue<float> {};
class IntValue final : public BaseValue<int> {};
class PositionAndRotationValue final : public BaseValue<PositionAndRotation> {};
class QuaternionValue final : public BaseValue<glm::quat> {};
class StringValue final : public BaseValue<std::string> {};
// Starts with zero scale as well as zero rotation, so applying it before a value is loaded or set
// would shrink an object to nothing.
class TransformValue final : public BaseValue<TransformData> {};
class Vector2Value final : public BaseValue<glm::vec2> {};
class Vector3Value final : public BaseValue<glm::vec3> {};

}  // namespace Quarn::Base
