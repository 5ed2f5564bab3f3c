/*
 * Keeps a key vector in ascending time order and interpolates between the two keys around a
 * requested time. The constructor's sort and AddKey's placement maintain that order, which
 * Evaluate's binary search depends on. Tangents are stored per key as value per unit of time;
 * Linear fills them in at once, while SmoothTangents derives them from the neighbours as they are
 * at the time of the call.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A strict comparison: keys at equal times count as equivalent, so the stable sort leaves them in
// the order given.
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt == 0.f ? 0.f : (b.value - a.value) / dt;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0.f) return a.value;
    // An infinite tangent marks a step: hold the left value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The value basis written as a + (b - a) * h01, so that a flat segment stays exactly flat.
    const float h01 = 3.f * t2 - 2.f * t3;
    const float h10 = t3 - 2.f * t2 + t;
    const float h11 = t3 - t2;
    // Tangents are slopes over time, so dt scales them to the 0..1 range of t. From (0, 0) to (2,
    // 10) at time 0.5, t is 0.25 and h01 is 0.15625: flat tangents give 1.5625, while tangents of
    // 5 add 0.9375 and give 2.5, exactly on the straight line.
    return a.value + (b.value - a.value) * h01 + dt * (h10 * a.outTangent + h11 * b.inTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd == timeStart ? 0.f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    // Written as a negated test so that a NaN time holds the first value instead of reading past the keys.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last key times, so the search finds neither
    // the beginning nor the end and both neighbours exist. With keys at 0, 1, 1 and 2, time 1
    // starts from the second key at 1, which makes a jump.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

const Keyframe& AnimationCurve::key(int index) const {
    if (index < 0 || index >= length())
        throw std::out_of_range("The animation curve has no key at index " + std::to_string(index) + " (it has " +
                                std::to_string(length()) + ")");
    return keys_[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key goes after those already at its time: adding time 1 to keys at 0, 1, 1 and 2 returns
    // index 3. The insertion may invalidate references obtained from key().
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    // This checked access must come before the index is converted to unsigned and used directly.
    const Keyframe& k = key(index);
    const auto i = static_cast<std::size_t>(index);
    const bool hasBefore = i > 0;
    const bool hasAfter = i + 1 < keys_.size();
    const float before = hasBefore ? Slope(keys_[i - 1], k) : 0.f;
    const float after = hasAfter ? Slope(k, keys_[i + 1]) : 0.f;
    // Slopes of 2 before and 6 after give 4 at weight 0 and 5 at weight 0.5. The weight has no
    // effect on an end key, and a lone key gets 0.
    float tangent = 0.f;
    if (hasBefore && hasAfter)
        tangent = ((1.f - weight) * before + (1.f + weight) * after) / 2.f;
    else if (hasBefore || hasAfter)
        tangent = hasBefore ? before : after;
    keys_[i].inTangent = tangent;
    keys_[i].outTangent = tangent;
}

}  // namespace engine
