// Marks one border wall of a tile (or of the fight arena).
#pragma once
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class Wall final : public engine::Component {};

}  // namespace Quarn::Kolvane
