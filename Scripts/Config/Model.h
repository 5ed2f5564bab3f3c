// An empty marker component that the designer puts on model roots.
#pragma once
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class Model final : public engine::Component {};

}  // namespace Quarn::Kolvane
