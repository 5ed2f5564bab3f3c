/*
 * Holds an item's values and hands them out as one ResourceConfig, ordered icon, colour, amount,
 * unlike Init's parameters.
 */
#include "Scripts/UI/UIResource.h"

#include <utility>

namespace Quarn::Lumbrel {

void UIResource::Init(engine::Sprite newIcon, int newAmount, engine::Color newBackgroundColor) {
    icon = std::move(newIcon);
    amount = newAmount;
    backgroundColor = newBackgroundColor;
}

Quarn::Base::Runtime::UI::ResourceConfig UIResource::GetResourceConfig() const {
    return {icon, backgroundColor, amount};
}

}  // namespace Quarn::Lumbrel
