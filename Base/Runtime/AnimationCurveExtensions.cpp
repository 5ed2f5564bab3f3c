/*
 * Slopes and areas come from sampling the curve's values, not from its stored tangents. Derivative
 * walks the lazy slope series, whose iterator calls Differentiate at each step, then builds a new
 * curve from the results. The series only points at the curve, so the curve must outlive it.
 */
#include "Base/Runtime/AnimationCurveExtensions.h"

#include <vector>

#include "Engine/Animation/LineSimplify.h"

float AnimationCurveExtensions::PointSlopes::iterator::operator*() const {
    // Positions run from 0 towards 1 whatever the key times are; at resolution 100 the last is
    // 0.99. Resolution 0 makes begin equal end, so nothing is divided by it.
    return Differentiate(*curve_, static_cast<float>(index_) / static_cast<float>(resolution_));
}

float AnimationCurveExtensions::Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax) {
    // At an end of the range the step becomes one-sided: x = 0 with xMin = 0 samples 0 and Delta.
    // Dividing by the clamped width keeps that slope right.
    float x0 = x - Delta;
    if (x0 < xMin) x0 = xMin;
    float x1 = x + Delta;
    if (x1 > xMax) x1 = xMax;
    const float y0 = curve.Evaluate(x0);
    const float y1 = curve.Evaluate(x1);
    return (y1 - y0) / (x1 - x0);
}

float AnimationCurveExtensions::Differentiate(const engine::AnimationCurve& curve, float x) {
    return Differentiate(curve, x, GetMinTime(curve), GetMaxTime(curve));
}

AnimationCurveExtensions::PointSlopes AnimationCurveExtensions::GetPointSlopes(const engine::AnimationCurve& curve,
                                                                               int resolution) {
    return PointSlopes(curve, resolution);
}

engine::AnimationCurve AnimationCurveExtensions::Derivative(const engine::AnimationCurve& curve, int resolution,
                                                            float smoothing) {
    std::vector<glm::vec2> points;
    int i = 0;
    for (const float slope : GetPointSlopes(curve, resolution))
        points.emplace_back(static_cast<float>(i++) / static_cast<float>(resolution), slope);
    if (smoothing > 0.f) points = engine::SimplifyLine(points, smoothing);
    std::vector<engine::Keyframe> keys;
    for (const glm::vec2 p : points) keys.push_back({p.x, p.y, 0.f, 0.f});
    engine::AnimationCurve derivative(std::move(keys));
    // Replaces the flat tangents given above, once all the keys are in place.
    for (int k = 0; k < derivative.length(); ++k) derivative.SmoothTangents(k, 0.f);
    return derivative;
}

float AnimationCurveExtensions::Integrate(const engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    // The ends count half: 4 slices over 0 to 1 give h = 0.25 and inner samples at 0.25, 0.5 and
    // 0.75. sliceCount must be at least 1.
    const float h = (xEnd - xStart) / static_cast<float>(sliceCount);
    const float first = curve.Evaluate(xStart);
    float sum = (first + curve.Evaluate(xEnd)) * 0.5f;
    for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(h * static_cast<float>(i) + xStart);
    return h * sum;
}

float AnimationCurveExtensions::GetDuration(const engine::AnimationCurve& ac) { return GetMaxTime(ac) - GetMinTime(ac); }

float AnimationCurveExtensions::GetMaxTime(const engine::AnimationCurve& ac) { return ac.back().time; }

float AnimationCurveExtensions::GetMinTime(const engine::AnimationCurve& ac) { return ac.front().time; }
