// The standard easing curves: each maps a fraction of a tween's duration (0..1) to a fraction of its
// change. Back and Elastic overshoot; every curve gives 0 at 0 and 1 at 1.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve tweens use unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of `ease` at fraction `t` (not clamped).
float Evaluate(Ease ease, float t);

}  // namespace engine
