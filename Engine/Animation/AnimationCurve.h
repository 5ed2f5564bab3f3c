// A curve of keys {time, value, tangents}, evaluated between keys by cubic Hermite interpolation and
// held at the first and last value outside them. Key access by index is checked: a curve without
// keys has no first or last key, and asking for one throws std::out_of_range.
#pragma once
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line between two points (both tangents its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Throws std::out_of_range when there is no key at `index`.
    const Keyframe& key(int index) const;
    const Keyframe& front() const { return key(0); }
    const Keyframe& back() const { return key(length() - 1); }

    // Inserts a key at its time; returns its index.
    int AddKey(Keyframe key);
    // Sets the tangents of key `index` from its neighbours: the weighted mean of the slopes of the
    // segments before and after it (weight -1: all before, 0: equal, 1: all after); an end key takes
    // the slope of its one segment. Throws std::out_of_range for a bad index.
    void SmoothTangents(int index, float weight);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
