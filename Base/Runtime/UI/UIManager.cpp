/*
 * Keeps one instance per exact panel class, in separate maps for panels and overlays, both filled
 * through GetOrCreate from the templates that OnAwake registers. Showing a panel replaces the
 * current one, while overlays are shown and hidden independently. Instances are held through
 * references that read as null after destruction, but their map entries stay, so a destroyed panel
 * is reported as an error and not created again.
 */
#include "Base/Runtime/UI/UIManager.h"

#include <glm/geometric.hpp>

#include "Base/Runtime/TypeNames.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Runtime::UI {

BasePanel* UIManager::PanelMap::Find(std::type_index type) const {
    for (const auto& [key, panel] : entries)
        if (key == type) return panel.Get();
    return nullptr;
}

bool UIManager::PanelMap::Has(std::type_index type) const {
    for (const auto& entry : entries)
        if (entry.first == type) return true;
    return false;
}

// The null check comes first because a destroyed instance also reads as null and would otherwise
// match a null argument.
bool UIManager::PanelMap::Contains(const BasePanel* panel) const {
    if (!panel) return false;
    for (const auto& entry : entries)
        if (entry.second.Get() == panel) return true;
    return false;
}

void UIManager::Fields(engine::FieldList<UIManager>& f) { f("uiElements", &UIManager::uiElements); }

void UIManager::OnAwake() {
    canvas = GetComponent<engine::Canvas>();
    canvasRect = GetComponent<engine::RectTransform>();
    if (!uiElements) {
        engine::Log::Error("UIManager on " + gameObject().name() + " has no catalogue (uiElements)");
        return;
    }
    const auto& templates = uiElements->Panels();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const std::string where = uiElements->file() + ": Quarn.Base.Runtime.UI.UIElementsCollection.panels[" +
                                  std::to_string(i) + "]: ";
        const BasePanel* prototype = templates[i].Get();
        if (!prototype) {
            engine::Log::Error(where + "no panel template");
            continue;
        }
        // Dereferencing gives the template's most derived class, not BasePanel; the null check
        // above must stay ahead of it.
        const std::type_index type(typeid(*prototype));
        if (FindTemplate(type)) {
            // A second template of one class is a catalogue fault: the rest is not registered.
            engine::Log::Error(where + "a second template of " + ClassName(typeid(*prototype)) + " (" +
                               templates[i].path() + ")");
            return;
        }
        panelPrefabs.emplace_back(type, templates[i].source());
    }
}

void UIManager::Started() {
    // Copied once here, so CanvasSize() gives zero before this runs and does not follow later
    // resizing.
    if (canvasRect) canvasSize = canvasRect->size();
}

const engine::TemplateAsset* UIManager::FindTemplate(std::type_index type) const {
    for (const auto& [key, source] : panelPrefabs)
        if (key == type) return source;
    return nullptr;
}

// Find alone cannot tell "not created yet" from "destroyed"; Has separates them, and only the
// first case makes a copy.
BasePanel* UIManager::GetOrCreate(PanelMap& instances, const std::type_info& type) {
    const std::type_index key(type);
    BasePanel* instance = instances.Find(key);
    if (!instances.Has(key)) {
        if (const engine::TemplateAsset* source = FindTemplate(key)) {
            engine::SceneObject* copy =
                engine::Instantiate(*source, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f), &gameObject());
            copy->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
            for (const auto& component : copy->components())
                if (engine::ClassOf(*component) == type) instance = static_cast<BasePanel*>(component.get());
            // Recorded even when the copy has no component of exactly this class, so later calls
            // log the error without making another copy.
            instances.Add(key, instance);
        }
    }
    if (!instance) engine::Log::Error("Panel of type " + ClassName(type) + " does not exist in list");
    return instance;
}

BasePanel* UIManager::ShowPanel(const std::type_info& type) {
    BasePanel* instance = GetOrCreate(panels, type);
    if (!instance) return nullptr;
    // The old panel is hidden before the new one is shown; showing the current panel again skips
    // the hide. When the requested panel is unavailable, the early return above leaves the current
    // one in place.
    if (BasePanel* current = currentPanel.Get(); current && current != instance) current->Hide();
    instance->Show();
    currentPanel = instance;
    instance->transform().SetAsFirstSibling();
    return instance;
}

void UIManager::HidePanel() {
    if (BasePanel* current = currentPanel.Get()) {
        current->Hide();
        currentPanel = nullptr;
    }
}

BasePanel* UIManager::ShowOverlay(const std::type_info& type) {
    BasePanel* instance = GetOrCreate(overlays, type);
    if (!instance) return nullptr;
    instance->Show();
    PushOverlayToFront(instance);
    return instance;
}

void UIManager::HideOverlay(BasePanel* overlay) {
    if (overlays.Contains(overlay)) overlay->Hide();
}

// Hide must not lead to a new overlay being created during this loop, since adding an entry can
// invalidate its iterators.
void UIManager::HideAllOverlays() {
    for (const auto& entry : overlays.Entries())
        if (BasePanel* overlay = entry.second.Get(); overlay && overlay->isActiveAndEnabled()) overlay->Hide();
}

void UIManager::PushOverlayToFront(BasePanel* overlay) {
    if (overlays.Contains(overlay)) overlay->transform().SetAsLastSibling();
}

engine::Camera* UIManager::Camera() const { return canvas ? canvas->worldCamera() : nullptr; }

// For a canvas at (0, 0, 5) facing (0, 0, 1) the normal is (0, 0, 1) and the distance -5, so a
// point with z = 5 gives 0. Without a canvas rectangle, or with a forward vector too short to
// normalise, the normal is zero and describes no usable plane.
CanvasPlaneValue UIManager::CanvasPlane() const {
    if (!canvasRect) return {};
    const engine::Transform& t = canvasRect->transform();
    const glm::vec3 forward = t.forward();
    const float length = glm::length(forward);
    const glm::vec3 normal = length > 0.00001f ? forward / length : glm::vec3(0.f);
    return {normal, -glm::dot(normal, t.position())};
}

}  // namespace Quarn::Base::Runtime::UI
