// A panel around a coin counter: sets its count and sends it rewards from positions in the game
// scene, converted to the canvas.
#pragma once
#include <glm/vec3.hpp>

#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Scripts/UI/CurrencyCounter.h"

namespace engine {
template <class T>
class FieldList;
}

class CurrencyCounterOverlay final : public Quarn::Base::Runtime::UI::BasePanel {
public:
    void SetCount(int value);
    // A reward from `worldPosition` as `cam` (nullptr: the main camera) sees it.
    void RewardCoins(glm::vec3 worldPosition, int coinCount, int endTotalAmount, const engine::Camera* cam);
    void RewardCoins(glm::vec3 worldPosition, int coinCount, const engine::Camera* cam);

    // The point of the canvas plane in front of the user-interface camera where `position` appears
    // through `cam` (nullptr: the main camera); `position` itself without those cameras.
    static glm::vec3 GetWorldPositionOnCanvas(glm::vec3 position, const engine::Camera* cam);

    static void Fields(engine::FieldList<CurrencyCounterOverlay>& f);

protected:
    void OnShow() override {}
    void OnHide() override {}

private:
    engine::Ref<CurrencyCounter> counter;
};
