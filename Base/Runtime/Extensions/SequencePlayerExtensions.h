// Speed of a sequence player's root playables.
#pragma once
#include "Engine/Animation/SequencePlayer.h"

namespace Quarn::Base::SequencePlayerExtensions {

// Sets the speed of root playable `rootIndex` of the player's graph; a bad index throws std::out_of_range.
void SetSpeed(engine::SequencePlayer& sequencePlayer, double speed, int rootIndex = 0);

}  // namespace Quarn::Base::SequencePlayerExtensions
