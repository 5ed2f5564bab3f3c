/*
 * Advances the root playables of a graph while playing, each at its own speed, until the first
 * root reaches the duration.
 */
#include "Engine/Animation/SequencePlayer.h"

#include <stdexcept>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"

namespace engine {

Playable& PlayableGraph::GetRootPlayable(int index) {
    if (index < 0 || index >= GetRootPlayableCount())
        throw std::out_of_range("The playable graph has no root playable at index " + std::to_string(index));
    return roots_[static_cast<std::size_t>(index)];
}

void SequencePlayer::Fields(FieldList<SequencePlayer>& f) {
    f("duration", &SequencePlayer::duration_)("playOnAwake", &SequencePlayer::playOnAwake_);
}

void SequencePlayer::Stop() {
    playing_ = false;
    // Rewinds every root, whereas reaching the end in Tick leaves the times where they are.
    for (Playable& root : graph_.roots()) root.SetTime(0.0);
}

void SequencePlayer::Tick() {
    if (!playing_) return;
    for (Playable& root : graph_.roots()) root.SetTime(root.GetTime() + Time::deltaTime() * root.GetSpeed());
    // Root 0 alone decides the end: with duration 2 and speed 2, playback lasts about one second.
    if (graph_.GetRootPlayable(0).GetTime() >= duration_) playing_ = false;
}

}  // namespace engine
