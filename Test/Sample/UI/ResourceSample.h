// Sample resources for the framework's sample screens: a plain one, and one whose icon is placed
// 15 units up, upside down and at three quarters size.
#pragma once
#include "Base/Runtime/IResource.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/SpriteSheet.h"

namespace Quarn::Base::Test::Samples::UI {

class ResourceSample : public engine::Asset, public Quarn::Base::Runtime::UI::IResource {
public:
    const engine::Sprite& Icon() const { return icon; }
    engine::Color BackgroundColor() const { return backgroundColor; }
    int Amount() const { return amount; }

    // The icon, colour and amount with an all-zero transform.
    Quarn::Base::Runtime::UI::ResourceConfig GetResourceConfig() const override;

    static void Fields(engine::FieldList<ResourceSample>& f);

private:
    engine::Sprite icon;
    engine::Color backgroundColor;
    int amount = 0;
};

class ResourceSampleWithSetup final : public ResourceSample {
public:
    Quarn::Base::Runtime::UI::ResourceConfig GetResourceConfig() const override;

    static void Fields(engine::FieldList<ResourceSampleWithSetup>& f);
};

}  // namespace Quarn::Base::Test::Samples::UI
