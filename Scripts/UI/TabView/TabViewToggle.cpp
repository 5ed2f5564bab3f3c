/*
 * Passes each value change of the engine toggle on as ValueChanged, adding this tab and its page.
 * The page reference is read at the moment of the change.
 */
#include "Scripts/UI/TabView/TabViewToggle.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace UI::TabView {

void TabViewToggle::Created() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Error("The tab '" + gameObject().name() + "' has no toggle");
        return;
    }
    // Listening starts before the toggle joins its group, so a change raised by joining is heard
    // too.
    toggle->onValueChanged().AddListener(engine::Bind(this, &TabViewToggle::ValueChangedHandler));
    toggle->SetGroup(GetComponentInParent<engine::ToggleGroup>());
}

void TabViewToggle::ValueChangedHandler(bool toggleValue) { OnValueChanged(toggleValue, tabContent.Get()); }

void TabViewToggle::OnValueChanged(bool isOn, engine::RectTransform* content) { ValueChanged.Invoke(isOn, this, content); }

void TabViewToggle::Fields(engine::FieldList<TabViewToggle>& f) { f("tabContent", &TabViewToggle::tabContent); }

}  // namespace UI::TabView
