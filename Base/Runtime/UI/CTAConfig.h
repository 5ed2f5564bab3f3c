// What a call-to-action badge shows for one condition: its icon and its shared animation.
#pragma once
#include "Base/Runtime/UI/CTAAnimation.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Render/SpriteSheet.h"

namespace Quarn::Base::Runtime::UI {

class CTAConfig final : public engine::Asset {
public:
    const engine::Sprite& Icon() const { return icon; }
    CTAAnimation* SharedAnimation() const { return sharedAnimation; }

    static void Fields(engine::FieldList<CTAConfig>& f);

private:
    engine::Sprite icon;
    CTAAnimation* sharedAnimation = nullptr;
};

}  // namespace Quarn::Base::Runtime::UI
