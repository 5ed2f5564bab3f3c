// One fog-of-war cell over a board coordinate. For now only its place in templates.
#pragma once
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"

namespace Quarn::Kolvane {

class FogOfWar : public engine::Component {};

}  // namespace Quarn::Kolvane
ENGINE_COMPONENT(Quarn::Kolvane::FogOfWar)
