/*
 * Runs one endless tween per asset and hands its current value to whoever asks. The tween starts
 * on the first request and writes into currentAnimationTransform, which later requests just read,
 * so all callers see the same phase.
 */
#include "Base/Runtime/UI/CTAAnimation.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Tween/Tweens.h"

namespace Quarn::Base::Runtime::UI {

void CTAAnimation::Fields(engine::FieldList<CTAAnimation>& f) { f("animationType", &CTAAnimation::animationType); }

Quarn::Base::TransformData CTAAnimation::RestTransform() {
    return {glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), glm::vec3(1.f)};
}

Quarn::Base::TransformData CTAAnimation::GetAnimationTransform() {
    if (animationType == CTAAnimationType::None) return RestTransform();
    if (!tween.IsActive()) {
        currentAnimationTransform = RestTransform();
        const bool upDown = animationType == CTAAnimationType::UpDown;
        // Refers to a member, not a local, because the tween's setter keeps writing through it
        // after this call returns.
        glm::vec3& animated = upDown ? currentAnimationTransform.Position : currentAnimationTransform.Scale;
        // UpDown travels from y 0 to 10 in one second and back in the next; Scale does the same
        // between 1 and 1.1.
        const glm::vec3 end = upDown ? glm::vec3(0.f, 10.f, 0.f) : glm::vec3(1.1f);
        tween = engine::tween::Value(animated, end, 1.f, [&animated](glm::vec3 v) { animated = v; })
                    .Loops(-1, engine::LoopType::Yoyo)
                    .Ease(engine::Ease::InOutSine)
                    .LinkTo(*this);
    }
    return currentAnimationTransform;
}

void CTAAnimation::KillTween() {
    if (tween.IsActive()) tween.Kill();
    tween = {};
}

}  // namespace Quarn::Base::Runtime::UI
