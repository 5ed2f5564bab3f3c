// One tab of a tab row: the toggle on its object and the page the tab shows. When the toggle's
// value changes it reports the value, itself and its page.
#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"

namespace engine {
template <class T>
class FieldList;
}

namespace UI::TabView {

class TabViewToggle final : public engine::Component {
public:
    // isOn, the tab, its page.
    engine::Event<bool, TabViewToggle*, engine::RectTransform*> ValueChanged;

    // Listener of the toggle's value.
    void ValueChangedHandler(bool toggleValue);

    static void Fields(engine::FieldList<TabViewToggle>& f);

protected:
    // Listens to the toggle on its object and puts it into the first toggle group on the object or
    // its ancestors (none when there is none), so that selecting one tab deselects the others.
    void Created() override;

private:
    void OnValueChanged(bool isOn, engine::RectTransform* content);

    // The page: an object under the tab view's content area, or one to copy there.
    engine::Ref<engine::RectTransform> tabContent;
    engine::Ref<engine::Toggle> toggle;
};

}  // namespace UI::TabView
