// A colour gradient over 0..1: colour keys and alpha keys, blended or held between keys.
#pragma once
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.f;
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White and opaque over the whole range until keys are set.
    Gradient();

    // Keys are kept in the order given; evaluation expects them sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
