// One cell of a resource grid: the resource's icon, its background colour and "x" + its amount.
#pragma once
#include "Base/Runtime/IResource.h"
#include "Base/Runtime/Values/TransformData.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"

namespace Quarn::Base::Runtime::UI {

class ResourceContainer : public engine::Component {
public:
    engine::Image* Icon() const { return icon.Get(); }
    engine::Label* Text() const { return text.Get(); }
    engine::Image* Background() const { return background.Get(); }
    // The resource shown; it must outlive the cell.
    const IResource* Resource() const { return resource; }

    void Init(const IResource& resource);
    // Applies the set parts of `animationTransform` to the icon: scale, world rotation, position.
    // A zero vector, and a rotation that is the identity or all zeros, leave that part as designed.
    void ApplyTransformOperations(const Quarn::Base::TransformData& animationTransform);

    static void Fields(engine::FieldList<ResourceContainer>& f);

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> background;
    const IResource* resource = nullptr;
};

}  // namespace Quarn::Base::Runtime::UI
