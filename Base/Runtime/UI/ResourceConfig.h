// How a resource icon is drawn: its sprite, background colour, amount and the transform applied to it.
#pragma once
#include "Base/Runtime/Values/TransformData.h"
#include "Engine/Core/Color.h"

namespace engine {
class Sprite;
}

namespace Quarn::Base::Runtime::UI {

struct ResourceConfig {
    ResourceConfig() = default;
    ResourceConfig(const engine::Sprite* icon, engine::Color backgroundColor, int amount = 0,
                   Quarn::Base::TransformData transformData = {})
        : Icon(icon), BackgroundColor(backgroundColor), Amount(amount), TransformData(transformData) {}

    const engine::Sprite* Icon = nullptr;
    engine::Color BackgroundColor;
    int Amount = 0;
    Quarn::Base::TransformData TransformData;
};

}  // namespace Quarn::Base::Runtime::UI
