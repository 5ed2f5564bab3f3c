// Calculus on animation curves: slopes, a lazily computed series of slopes, a derivative curve, a
// trapezoid integral and the time span of the keys. Operations that need the first or last key throw
// std::out_of_range on a curve without keys; the curve passed in is never changed.
#pragma once
#include <cstddef>
#include <iterator>

#include "Engine/Animation/AnimationCurve.h"

class AnimationCurveExtensions {
public:
    // Half-width of the difference step.
    static constexpr float Delta = 1e-6f;

    // The slopes at i / resolution for i in [0, resolution), computed afresh on every walk.
    class PointSlopes {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = float;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = float;

            iterator(const engine::AnimationCurve* curve, int index, int resolution)
                : curve_(curve), index_(index), resolution_(resolution) {}
            float operator*() const;
            iterator& operator++() {
                ++index_;
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++index_;
                return before;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }

        private:
            const engine::AnimationCurve* curve_;
            int index_;
            int resolution_;
        };

        PointSlopes(const engine::AnimationCurve& curve, int resolution)
            : curve_(&curve), resolution_(resolution < 0 ? 0 : resolution) {}
        iterator begin() const { return {curve_, 0, resolution_}; }
        iterator end() const { return {curve_, resolution_, resolution_}; }

    private:
        const engine::AnimationCurve* curve_;
        int resolution_;
    };

    // (value at x1 - value at x0) / (x1 - x0) with x0 = max(x - Delta, xMin), x1 = min(x + Delta, xMax).
    static float Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax);
    // Bounded by the times of the first and last keys.
    static float Differentiate(const engine::AnimationCurve& curve, float x);
    static PointSlopes GetPointSlopes(const engine::AnimationCurve& curve, int resolution);
    // A curve through the slopes at i / resolution, simplified with `smoothing` as the tolerance
    // (none at 0 or less), its tangents smoothed.
    static engine::AnimationCurve Derivative(const engine::AnimationCurve& curve, int resolution = 100,
                                             float smoothing = 0.05f);
    static float Integrate(const engine::AnimationCurve& curve, float xStart = 0.f, float xEnd = 1.f,
                           int sliceCount = 100);
    static float GetDuration(const engine::AnimationCurve& ac);
    static float GetMaxTime(const engine::AnimationCurve& ac);
    static float GetMinTime(const engine::AnimationCurve& ac);
};
