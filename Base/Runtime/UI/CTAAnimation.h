// A shared looping animation of call-to-action badges: every badge using one asset moves or pulses
// in step with the others, driven by the asset's single tween.
#pragma once
#include "Base/Runtime/Values/TransformData.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Tween/Tween.h"

namespace Quarn::Base::Runtime::UI {

enum class CTAAnimationType { None = 0, Scale = 1, UpDown = 2 };

class CTAAnimation final : public engine::Asset {
public:
    // Position (0, 0, 0), identity rotation, scale (1, 1, 1).
    static Quarn::Base::TransformData RestTransform();

    // The current animated transform; starts the tween from rest when none runs.
    Quarn::Base::TransformData GetAnimationTransform();
    // Stops a running tween where it is and forgets it.
    void KillTween();

    static void Fields(engine::FieldList<CTAAnimation>& f);

private:
    CTAAnimationType animationType = CTAAnimationType::None;
    Quarn::Base::TransformData currentAnimationTransform = RestTransform();
    engine::Tween tween;
};

}  // namespace Quarn::Base::Runtime::UI
