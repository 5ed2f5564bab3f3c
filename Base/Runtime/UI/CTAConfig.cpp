/*
 * Names the icon and the animation for the field list, as the class has no setters.
 */
#include "Base/Runtime/UI/CTAConfig.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Runtime::UI {

void CTAConfig::Fields(engine::FieldList<CTAConfig>& f) {
    f("icon", &CTAConfig::icon);
    f("sharedAnimation", &CTAConfig::sharedAnimation);
}

}  // namespace Quarn::Base::Runtime::UI
