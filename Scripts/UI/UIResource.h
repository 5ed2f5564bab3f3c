// A plain resource item: an icon, an amount and a background colour.
#pragma once
#include "Base/Runtime/IResource.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteSheet.h"

namespace Quarn::Lumbrel {

class UIResource : public Quarn::Base::Runtime::UI::IResource {
public:
    UIResource() = default;
    UIResource(const UIResource&) = default;
    UIResource& operator=(const UIResource&) = default;
    virtual ~UIResource() = default;

    const engine::Sprite& Icon() const { return icon; }
    int Amount() const { return amount; }

    virtual void Init(engine::Sprite icon, int amount, engine::Color backgroundColor);
    // The item's icon, colour and amount with an all-zero transform.
    Quarn::Base::Runtime::UI::ResourceConfig GetResourceConfig() const override;

private:
    engine::Sprite icon;
    int amount = 0;
    engine::Color backgroundColor;
};

}  // namespace Quarn::Lumbrel
