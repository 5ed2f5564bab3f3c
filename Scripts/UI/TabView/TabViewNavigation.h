// A row of tabs: every TabViewToggle on its object and its active descendants when it is created,
// in hierarchy order (a tab's index is its place there). Selecting a tab reports its index and page.
#pragma once
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/TabView/TabViewToggle.h"

namespace engine {
template <class T>
class FieldList;
}

namespace UI::TabView {

class TabViewNavigation final : public engine::Component {
public:
    // The selected tab's index and page.
    engine::Event<int, engine::RectTransform*> TabNavigationEvent;

    // Listener of every tab: a tab switched on raises TabNavigationEvent, one switched off nothing.
    void ToggleValueChangedHandler(bool isOn, TabViewToggle* toggle, engine::RectTransform* content);

    static void Fields(engine::FieldList<TabViewNavigation>& f);

protected:
    void Created() override;

private:
    std::vector<engine::Ref<TabViewToggle>> toggles;
};

}  // namespace UI::TabView
