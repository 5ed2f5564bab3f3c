// Implemented by the components that take clicks (buttons, toggles). The event system gives a
// click to the first one found on the hit graphic's object or, failing that, its nearest ancestor.
#pragma once

namespace engine {

class Clickable {
public:
    // Whether a click now would do anything (active, enabled, interactable).
    virtual bool AcceptsClick() const = 0;
    virtual void OnClick() = 0;

protected:
    ~Clickable() = default;
};

}  // namespace engine
