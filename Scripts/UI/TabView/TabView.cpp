/*
 * Listens to the tab row while enabled and keeps one page per tab index in tabContents. The first
 * selection of a tab fills its entry through PageInContent; later ones reuse that entry.
 */
#include "Scripts/UI/TabView/TabView.h"

#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/ObjectCopy.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace UI::TabView {

void TabView::Enabled() {
    if (navigation) navigation->TabNavigationEvent.AddListener(engine::Bind(this, &TabView::TabNavigationEventHandler));
}

void TabView::Disabled() {
    if (navigation) navigation->TabNavigationEvent.RemoveListener(engine::Bind(this, &TabView::TabNavigationEventHandler));
}

void TabView::TabNavigationEventHandler(int toggleIndex, engine::RectTransform* rectTransform) {
    if (!tabContents.contains(toggleIndex)) {
        // A missing page is not stored, so each selection of that tab logs again, and the loop
        // below then hides the stored pages.
        if (rectTransform)
            tabContents.emplace(toggleIndex, PageInContent(*rectTransform));
        else
            engine::Log::Error("The tab " + std::to_string(toggleIndex) + " of '" + gameObject().name() + "' has no page");
    }
    for (const auto& [index, page] : tabContents)
        if (page) page->gameObject().SetActive(index == toggleIndex);
}

engine::RectTransform* TabView::PageInContent(engine::RectTransform& page) const {
    engine::SceneObject* area = content ? &content->gameObject() : nullptr;
    // Only a direct child of the content area counts as in place; a page nested deeper is copied.
    if (page.gameObject().parent() == area) return &page;
    return engine::Instantiate(page.gameObject(), area)->GetComponent<engine::RectTransform>();
}

void TabView::Fields(engine::FieldList<TabView>& f) {
    f("content", &TabView::content)("navigation", &TabView::navigation);
}

}  // namespace UI::TabView
