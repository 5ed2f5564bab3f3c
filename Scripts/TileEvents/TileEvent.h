// Base of the tile features (castle, hamlet, lookout, mine, ruins). For now only what the tile
// keeps: the feature attached to it.
#pragma once
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class TileEvent : public engine::Component {};

}  // namespace Quarn::Kolvane
