// Drives the backend in use from the frame loop: its window events in the input phase (before
// engine::Input applies them) and its frame in the render phase.
#pragma once
#include <memory>

#include "Engine/Backend/Backend.h"
#include "Engine/Core/Runtime.h"

namespace engine {

class BackendSystem final : public System {
public:
    // Makes `backend` the one the frame loop drives (the previous one is closed); its screen size
    // becomes the engine's Screen size.
    static void Use(std::unique_ptr<Backend> backend);
    // The backend in use, or nullptr before Use.
    static Backend* Current();
    // True once the window was asked to close.
    static bool closeRequested();

    static constexpr SystemSlot kSlot = SystemSlot::Backend;
    void Input() override;
    void Render() override;

private:
    std::unique_ptr<Backend> backend_;
    bool closeRequested_ = false;
};

}  // namespace engine
