// The panel manager on the user-interface canvas: creates panels and overlays from the catalogue on
// first use, keeps them, and shows, hides and finds them by their exact class. At most one panel is
// current (drawn behind everything else under the manager); overlays are drawn in front of it.
#pragma once
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Base/Runtime/Singleton.h"
#include "Base/Runtime/UI/BasePanel.h"
#include "Base/Runtime/UI/UIElementsCollection.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Quarn::Base::Runtime::UI {

// A plane through a point: dot(normal, p) + distance = 0.
struct CanvasPlaneValue {
    glm::vec3 normal{0.f};
    float distance = 0.f;
};

class UIManager : public Singleton<UIManager> {
public:
    template <class T>
    T* ShowPanel() {
        return static_cast<T*>(ShowPanel(typeid(T)));
    }
    void HidePanel();
    BasePanel* GetCurrentPanel() const { return currentPanel.Get(); }
    // The current panel when it is a T or derived from T.
    template <class T>
    T* GetCurrentPanelAs() const {
        return dynamic_cast<T*>(currentPanel.Get());
    }
    // True, with the panel, when the current panel's class is exactly T; false with nullptr otherwise.
    template <class T>
    bool TryGetCurrentPanel(T*& panel) const {
        BasePanel* current = currentPanel.Get();
        panel = current && typeid(*current) == typeid(T) ? static_cast<T*>(current) : nullptr;
        return panel != nullptr;
    }

    // Whether the catalogue holds a template of exactly class T (whether or not one was created).
    template <class T>
    bool HasTemplate() const {
        return FindTemplate(typeid(T)) != nullptr;
    }

    template <class T>
    T* ShowOverlay() {
        return static_cast<T*>(ShowOverlay(typeid(T)));
    }
    // The overlay if it has been created; never creates one.
    template <class T>
    T* GetOverlay() const {
        return static_cast<T*>(overlays.Find(typeid(T)));
    }
    template <class T>
    void HideOverlay() {
        if (BasePanel* overlay = overlays.Find(typeid(T))) overlay->Hide();
    }
    // Hides the panel only when it is one of the created overlays.
    void HideOverlay(BasePanel* overlay);
    // Hides every created overlay that is enabled and active in the hierarchy.
    void HideAllOverlays();
    template <class T>
    bool IsOverlayActive() const {
        BasePanel* overlay = overlays.Find(typeid(T));
        return overlay && overlay->gameObject().activeSelf();
    }
    template <class T>
    void PushOverlayToFront() {
        PushOverlayToFront(overlays.Find(typeid(T)));
    }
    // Draws the panel last under the manager, only when it is one of the created overlays.
    void PushOverlayToFront(BasePanel* overlay);

    engine::Canvas* Canvas() const { return canvas.Get(); }
    // The canvas's world camera (the user-interface camera), or nullptr.
    engine::Camera* Camera() const;
    glm::vec2 CanvasSize() const { return canvasSize; }
    CanvasPlaneValue CanvasPlane() const;

    static void Fields(engine::FieldList<UIManager>& f);

protected:
    // Finds the canvas and registers the catalogue's templates by their exact class.
    void OnAwake() override;
    void Started() override;

private:
    // Instances by exact class, in the order they were created.
    class PanelMap {
    public:
        // The live instance, or nullptr (also when it has been destroyed).
        BasePanel* Find(std::type_index type) const;
        // True once an instance of the class has been created, even if it has since been destroyed.
        bool Has(std::type_index type) const;
        bool Contains(const BasePanel* panel) const;
        void Add(std::type_index type, BasePanel* panel) { entries.emplace_back(type, panel); }
        const auto& Entries() const { return entries; }

    private:
        std::vector<std::pair<std::type_index, engine::Ref<BasePanel>>> entries;
    };

    BasePanel* ShowPanel(const std::type_info& type);
    BasePanel* ShowOverlay(const std::type_info& type);
    // The instance of `type` in `instances`, created from its template on first use; logs and gives
    // nullptr when there is no template or the instance has been destroyed.
    BasePanel* GetOrCreate(PanelMap& instances, const std::type_info& type);
    const engine::TemplateAsset* FindTemplate(std::type_index type) const;

    const UIElementsCollection* uiElements = nullptr;
    std::vector<std::pair<std::type_index, const engine::TemplateAsset*>> panelPrefabs;
    PanelMap panels;
    PanelMap overlays;
    engine::Ref<BasePanel> currentPanel;
    engine::Ref<engine::Canvas> canvas;
    glm::vec2 canvasSize{0.f};
    engine::Ref<engine::RectTransform> canvasRect;
};

}  // namespace Quarn::Base::Runtime::UI
