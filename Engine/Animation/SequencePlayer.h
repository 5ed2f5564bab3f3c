// Plays a designed sequence (a timeline) through a graph of playables: each root playable advances
// its own time at its own speed while the player plays. Nothing is animated yet; the times are kept.
#pragma once
#include <vector>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

class Playable {
public:
    double GetSpeed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = speed; }
    double GetTime() const { return time_; }
    void SetTime(double time) { time_ = time; }

private:
    double speed_ = 1.0;
    double time_ = 0.0;
};

class PlayableGraph {
public:
    // One root playable to begin with.
    PlayableGraph() : roots_(1) {}
    int GetRootPlayableCount() const { return static_cast<int>(roots_.size()); }
    // Throws std::out_of_range when there is no root at `index`.
    Playable& GetRootPlayable(int index);
    Playable& AddRootPlayable() { return roots_.emplace_back(); }
    std::vector<Playable>& roots() { return roots_; }

private:
    std::vector<Playable> roots_;
};

class SequencePlayer : public Component {
public:
    static void Fields(FieldList<SequencePlayer>& f);

    PlayableGraph& playableGraph() { return graph_; }
    void Play() { playing_ = true; }
    // Stops and rewinds every root.
    void Stop();
    bool isPlaying() const { return playing_; }
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

protected:
    void Created() override { playing_ = playOnAwake_; }
    // Each root advances by its speed; the player stops once the first root passes the duration.
    void Tick() override;

private:
    PlayableGraph graph_;
    float duration_ = 0.f;
    bool playOnAwake_ = false;
    bool playing_ = false;
};

}  // namespace engine
