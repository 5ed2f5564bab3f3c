/*
 * Collects the tabs in Created and turns a tab's ValueChanged into TabNavigationEvent, with the
 * tab's place in toggles as the index.
 */
#include "Scripts/UI/TabView/TabViewNavigation.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"

namespace UI::TabView {

void TabViewNavigation::Created() {
    toggles.clear();
    for (TabViewToggle* toggle : GetComponentsInChildren<TabViewToggle>()) {
        toggles.emplace_back(toggle);
        toggle->ValueChanged.AddListener(engine::Bind(this, &TabViewNavigation::ToggleValueChangedHandler));
    }
}

void TabViewNavigation::ToggleValueChangedHandler(bool isOn, TabViewToggle* toggle, engine::RectTransform* content) {
    const auto found = std::find(toggles.begin(), toggles.end(), toggle);
    // When the selection moves from the first tab to the third, only the third's report passes,
    // with index 2.
    if (found == toggles.end() || !isOn) return;
    TabNavigationEvent.Invoke(static_cast<int>(found - toggles.begin()), content);
}

void TabViewNavigation::Fields(engine::FieldList<TabViewNavigation>&) {}

}  // namespace UI::TabView
