// How a resource icon is drawn: its sprite, background colour, amount and the transform applied to it.
#pragma once
#include <utility>

#include "Base/Runtime/Values/TransformData.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteSheet.h"

namespace Quarn::Base::Runtime::UI {

struct ResourceConfig {
    ResourceConfig() = default;
    ResourceConfig(engine::Sprite icon, engine::Color backgroundColor, int amount = 0,
                   Quarn::Base::TransformData transformData = {})
        : Icon(std::move(icon)), BackgroundColor(backgroundColor), Amount(amount), TransformData(transformData) {}

    engine::Sprite Icon;
    engine::Color BackgroundColor;
    int Amount = 0;
    Quarn::Base::TransformData TransformData;
};

}  // namespace Quarn::Base::Runtime::UI
