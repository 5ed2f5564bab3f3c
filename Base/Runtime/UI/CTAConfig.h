// What a call-to-action badge shows for one condition: its icon and its shared animation.
#pragma once
#include "Base/Runtime/UI/CTAAnimation.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Render/SpriteSheet.h"

namespace Quarn::Base::Runtime::UI {

class CTAConfig final : public engine::Asset {
public:
    const engine::Sprite& Icon() const { return icon; }
    CTAAnimation* SharedAnimation() const { return sharedAnimation; }

    static void Fields(engine::FieldList<CTAConfig>& f) {
        f("icon", &CTAConfig::icon);
        f("sharedAnimation", &CTAConfig::sharedAnimation);
    }

private:
    engine::Sprite icon;
    CTAAnimation* sharedAnimation = nullptr;
};

}  // namespace Quarn::Base::Runtime::UI

ENGINE_ASSET(Quarn::Base::Runtime::UI::CTAConfig)
