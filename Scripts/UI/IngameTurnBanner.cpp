/*
 * Fills the turn banner from a player's configuration and starts its animations through animator
 * triggers. Enter sets the text and picture before the trigger, so the banner comes in with the
 * new player's.
 */
#include "Scripts/UI/IngameTurnBanner.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Fields.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Scripts/Config/PlayerConfig.h"

namespace Quarn::Kolvane::UI {

void IngameTurnBanner::Enter(const PlayerConfig* player) {
    // Checked before anything changes, so a null player leaves the last banner as it was.
    if (!player) throw engine::MissingReferenceError("The turn banner was given no player");
    bannerText->SetText(player->PlayerName() + " turn");
    banner->SetSprite(player->Banner());
    animator->SetTrigger(EnterTrigger);
}

// Text and picture stay set, so they remain visible while the banner leaves.
void IngameTurnBanner::Exit() { animator->SetTrigger(ExitTrigger); }

void IngameTurnBanner::Fields(engine::FieldList<IngameTurnBanner>& f) {
    f("animator", &IngameTurnBanner::animator);
    f("banner", &IngameTurnBanner::banner);
    f("bannerText", &IngameTurnBanner::bannerText);
}

}  // namespace Quarn::Kolvane::UI
