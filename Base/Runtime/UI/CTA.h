// A call-to-action badge on a user-interface element: shows the icon of the first of its criterias
// that answers ShowAny, animated by that criteria's shared animation, or nothing at rest.
#pragma once
#include <vector>

#include "Base/Runtime/UI/CTACriteria.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Quarn::Base::Runtime::UI {

class CTA : public engine::Component {
public:
    void Refresh();

    static void Fields(engine::FieldList<CTA>& f);

protected:
    // Subscribes once, on the first enable; a disabled badge stays subscribed.
    void Enabled() override;
    void Tick() override;
    void Destroyed() override;

private:
    void ApplyTransform(const Quarn::Base::TransformData& data);

    engine::Ref<engine::Image> iconRenderer;
    std::vector<CTACriteria*> criterias;
    CTACriteria* activeCriteria = nullptr;
    bool subscribed = false;
};

}  // namespace Quarn::Base::Runtime::UI
