/*
 * Keeps the backend in the one BackendSystem that Runtime holds and passes the frame loop's phases
 * on to it; without a backend both phases do nothing.
 */
#include "Engine/Backend/BackendSystem.h"

#include "Engine/Render/Screen.h"

namespace engine {

void BackendSystem::Use(std::unique_ptr<Backend> backend) {
    auto& self = Runtime::GetSystem<BackendSystem>();
    self.backend_ = std::move(backend);
    if (self.backend_) Screen::SetSize(self.backend_->screenSize().x, self.backend_->screenSize().y);
    self.closeRequested_ = false;
}

Backend* BackendSystem::Current() { return Runtime::GetSystem<BackendSystem>().backend_.get(); }
bool BackendSystem::closeRequested() { return Runtime::GetSystem<BackendSystem>().closeRequested_; }

void BackendSystem::Input() {
    // Stays set once a pump returns false; only Use resets it.
    if (backend_ && !backend_->PumpEvents()) closeRequested_ = true;
}

void BackendSystem::Render() {
    if (backend_) backend_->Present();
}

}  // namespace engine
