// Shows the page of the selected tab inside a content area. A tab's page is taken the first time
// the tab is selected: an object under the content area as it is, any other object copied there
// once. Only the selected tab's page is active; pages of tabs never selected keep their state.
#pragma once
#include <map>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/TabView/TabViewNavigation.h"

namespace engine {
template <class T>
class FieldList;
}

namespace UI::TabView {

class TabView final : public engine::Component {
public:
    // Listener of the navigation while the view is enabled. A tab without a page logs an error and
    // shows nothing.
    void TabNavigationEventHandler(int toggleIndex, engine::RectTransform* rectTransform);

    static void Fields(engine::FieldList<TabView>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    // The page itself when it lies under the content area, otherwise its copy placed there.
    engine::RectTransform* PageInContent(engine::RectTransform& page) const;

    engine::Ref<engine::RectTransform> content;
    engine::Ref<TabViewNavigation> navigation;
    std::map<int, engine::Ref<engine::RectTransform>> tabContents;
};

}  // namespace UI::TabView
