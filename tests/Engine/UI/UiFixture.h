// Builds small user interfaces by code for the user-interface tests: an overlay canvas over the
// 720 x 1280 screen, so canvas units are pixels and the screen centre is (360, 640).
#pragma once
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIClasses.h"
#include "tests/Support/EngineTest.h"

namespace ui_test {

inline constexpr glm::vec2 kCentre{360.f, 640.f};

class UiTest : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { engine::RegisterUIClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    // An element centred at `offset` from its parent's centre.
    static engine::SceneObject* Element(const std::string& name, engine::SceneObject* parent, glm::vec2 offset = {},
                                        glm::vec2 size = {100.f, 100.f}) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return o;
    }
    engine::Image* MakeImage(const std::string& name, glm::vec2 offset = {}, glm::vec2 size = {100.f, 100.f},
                             engine::SceneObject* parent = nullptr) {
        return Element(name, parent ? parent : &canvas->gameObject(), offset, size)->AddComponent<engine::Image>();
    }
    engine::Button* MakeButton(const std::string& name, glm::vec2 offset = {}, engine::SceneObject* parent = nullptr) {
        engine::Image* image = MakeImage(name, offset, {100.f, 100.f}, parent);
        return image->gameObject().AddComponent<engine::Button>();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
