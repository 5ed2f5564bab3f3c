// Marks an object that a tap selector may select (a tap on its collider, or on a child's).
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace engine {

class Selectable final : public Component {
public:
    bool isSelected() const { return selected_; }
    Event<>& onSelected() { return onSelected_; }
    Event<>& onDeselected() { return onDeselected_; }

    static void Fields(FieldList<Selectable>& f);

private:
    friend class TapSelector;
    void SetSelected(bool selected);

    bool selected_ = false;
    Event<> onSelected_;
    Event<> onDeselected_;
};

}  // namespace engine
