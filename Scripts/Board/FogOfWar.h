// One fog-of-war cell over a board coordinate: a sprite whose alpha shows full fog, half fog or none.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tween/Tween.h"

namespace Quarn::Kolvane {

class FogOfWar final : public engine::Component {
public:
    enum class State { Full = 0, Semi = 1, Invisible = 2 };

    // Raised with the new alpha on every change of the alpha.
    engine::Event<float> AlphaChanged;

    // The cell's own object is active and its sprite not fully transparent.
    bool IsActive() const;
    float Alpha() const;

    // At once; the cell shows for Full and Semi while fog of war is on, and hides for Invisible.
    void SetState(State state);
    // Over 0.5 s of game time, then SetState. A hidden cell stays hidden; a new fade replaces a
    // running one.
    void FadeTo(State state);

    static void Fields(engine::FieldList<FogOfWar>& f);

private:
    static float StateToAlpha(State state);
    void SetAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Tween fade;
};

}  // namespace Quarn::Kolvane
