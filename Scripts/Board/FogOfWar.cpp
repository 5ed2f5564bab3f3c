/*
 * Shows a fog cell by combining two things: whether its objects are active and the alpha of its
 * sprite. SetState sets both at once, while FadeTo moves only the alpha and leaves activation to
 * the SetState call at its end. Both go through SetAlpha, which raises AlphaChanged.
 */
#include "Scripts/Board/FogOfWar.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Flow/Main.h"

namespace Quarn::Kolvane {

void FogOfWar::Fields(engine::FieldList<FogOfWar>& f) {
    f("sprite", &FogOfWar::sprite);
    f("AlphaChanged", &FogOfWar::AlphaChanged);
}

bool FogOfWar::IsActive() const { return gameObject().activeSelf() && Alpha() > 0.f; }

float FogOfWar::Alpha() const { return sprite ? sprite->color().a : 0.f; }

float FogOfWar::StateToAlpha(State state) {
    switch (state) {
        case State::Full: return 1.f;
        case State::Semi: return 0.5f;
        case State::Invisible: return 0.f;
    }
    return 0.f;
}

// Without game variables, or with fog of war off, the cell is hidden for every state, yet the
// alpha is still set and reported.
void FogOfWar::SetState(State state) {
    const GameVars* game = CurrentGameVars();
    const bool visible = state != State::Invisible && game && game->useFogOfWar;
    gameObject().SetActive(visible);
    if (sprite) sprite->gameObject().SetActive(visible);
    SetAlpha(StateToAlpha(state));
}

void FogOfWar::SetAlpha(float alpha) {
    if (sprite) {
        engine::Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    }
    AlphaChanged.Invoke(alpha);
}

void FogOfWar::FadeTo(State state) {
    if (!gameObject().activeSelf()) return;
    // Two running fades would both write the alpha.
    fade.Kill();
    // Starting from the current alpha lets a replaced fade continue without a jump.
    fade = engine::tween::Value(Alpha(), StateToAlpha(state), 0.5f, [this](float a) { SetAlpha(a); })
               .Ease(engine::Ease::InOutSine)
               .OnComplete([this, state] { SetState(state); })
               .LinkTo(*this);
}

}  // namespace Quarn::Kolvane
