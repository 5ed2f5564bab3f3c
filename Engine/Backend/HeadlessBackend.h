// The backend of tests and servers: no window, no events, draws nothing.
#pragma once
#include "Engine/Backend/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(glm::ivec2 screenSize = kDefaultScreenSize) : size_(screenSize) {}
    bool PumpEvents() override { return true; }
    void Present() override {}
    glm::ivec2 screenSize() const override { return size_; }
    Picture ReadFrame() override { return {}; }

private:
    glm::ivec2 size_;
};

}  // namespace engine
