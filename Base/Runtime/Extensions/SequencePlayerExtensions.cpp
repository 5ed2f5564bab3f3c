/*
 * Passes a speed to one root playable, reached through the player's graph on each call.
 */
#include "Base/Runtime/Extensions/SequencePlayerExtensions.h"

namespace Quarn::Base::SequencePlayerExtensions {

void SetSpeed(engine::SequencePlayer& sequencePlayer, double speed, int rootIndex) {
    sequencePlayer.playableGraph().GetRootPlayable(rootIndex).SetSpeed(speed);
}

}  // namespace Quarn::Base::SequencePlayerExtensions
