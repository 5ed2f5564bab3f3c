/*
 * Passes counts and rewards on to the counter. Reward positions are first moved from the game
 * scene to the canvas plane, so that a burst starts where the player sees its source.
 */
#include "Scripts/UI/CurrencyCounterOverlay.h"

#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/Fields.h"

using Quarn::Base::Runtime::UI::UIManager;

void CurrencyCounterOverlay::SetCount(int value) { counter->SetValue(value); }

void CurrencyCounterOverlay::RewardCoins(glm::vec3 worldPosition, int coinCount, int endTotalAmount,
                                         const engine::Camera* cam) {
    counter->RewardCoins(GetWorldPositionOnCanvas(worldPosition, cam), coinCount, endTotalAmount);
}

void CurrencyCounterOverlay::RewardCoins(glm::vec3 worldPosition, int coinCount, const engine::Camera* cam) {
    counter->RewardCoins(GetWorldPositionOnCanvas(worldPosition, cam), coinCount);
}

glm::vec3 CurrencyCounterOverlay::GetWorldPositionOnCanvas(glm::vec3 position, const engine::Camera* cam) {
    if (!cam) cam = engine::Camera::main();
    const UIManager* ui = UIManager::Instance();
    const engine::Camera* uiCamera = ui ? ui->Camera() : nullptr;
    // A null manager leaves uiCamera null, so `ui` is set by the time its canvas is asked for.
    if (!cam || !uiCamera || !ui->Canvas()) return position;
    // The two cameras meet in screen space: the game camera turns the position into a screen
    // point, and the user-interface camera sends a ray through that point.
    const engine::Ray ray = uiCamera->ScreenPointToRay(cam->WorldToScreenPoint(position));
    return ray.GetPoint(ui->Canvas()->planeDistance());
}

void CurrencyCounterOverlay::Fields(engine::FieldList<CurrencyCounterOverlay>& f) {
    f("counter", &CurrencyCounterOverlay::counter);
}
