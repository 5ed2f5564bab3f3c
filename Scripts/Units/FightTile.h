// The arena of a level's one fight, placed on the fought tile. For now only its place in templates.
#pragma once
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class FightTile : public engine::Component {};

}  // namespace Quarn::Kolvane
