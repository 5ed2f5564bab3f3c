// The turn banner of the in-game panel: announces whose turn it is with the player's name and
// banner picture, and plays its enter and exit animations.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class PlayerConfig;

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace Quarn::Kolvane::UI {

class IngameTurnBanner final : public engine::Component {
public:
    static constexpr const char* EnterTrigger = "Enter";
    static constexpr const char* ExitTrigger = "Exit";

    // Shows "<player name> turn" and the player's banner picture, then plays the enter animation.
    void Enter(const PlayerConfig* player);
    void Exit();

    static void Fields(engine::FieldList<IngameTurnBanner>& f);

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> banner;
    engine::Ref<engine::Label> bannerText;
};

}  // namespace Quarn::Kolvane::UI
