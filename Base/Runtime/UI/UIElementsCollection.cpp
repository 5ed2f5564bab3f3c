/*
 * Exposes the catalogue's list of panel templates to the engine under the name "panels".
 */
#include "Base/Runtime/UI/UIElementsCollection.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Runtime::UI {

void UIElementsCollection::Fields(engine::FieldList<UIElementsCollection>& f) {
    f("panels", &UIElementsCollection::panels);
}

}  // namespace Quarn::Base::Runtime::UI
