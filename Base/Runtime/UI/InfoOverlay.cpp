/*
 * Plays a toast's life as one tween sequence: wait, float up while fading, then hide. OnShow
 * builds a new sequence each time, and the position and opacity recorded at the first float let a
 * replay begin from the same place. The sequence's completion calls Hide, which closes the loop
 * with BasePanel.
 */
#include "Base/Runtime/UI/InfoOverlay.h"

#include <utility>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace Quarn::Base::Runtime::UI {
namespace {
constexpr float kWait = 0.6f;
// Shared by the float and the fade, so both end together, 1.2 s after the show.
constexpr float kFloatTime = 0.6f;
constexpr float kFloatHeight = 240.f;
}  // namespace

void InfoOverlay::Fields(engine::FieldList<InfoOverlay>& f) {
    f("textBox", &InfoOverlay::textBox);
    f("description", &InfoOverlay::description);
    f("canvasGroup", &InfoOverlay::canvasGroup);
}

void InfoOverlay::SetText(std::string text) {
    if (description) description->SetText(std::move(text));
}

void InfoOverlay::OnShow() {
    // Our tweens end when they complete, so a replay is a fresh sequence from the first run's start.
    if (upSequence) {
        // Killed before the reset below, or the old sequence's next step would overwrite the
        // restored values.
        upSequence->Kill();
        // Without a recorded start the float has never moved anything, so there is nothing to
        // restore.
        if (floatStart && CanFloat()) {
            glm::vec3 position = textBox->transform().localPosition();
            position.y = floatStart->localY;
            textBox->transform().SetLocalPosition(position);
            canvasGroup->SetAlpha(floatStart->alpha);
        }
    }
    upSequence = BuildUpSequence();
}

// Records the start on first use, during the first float step and not at the show, so a text box
// placed during the wait is still taken as found. Callers check CanFloat first, since both
// references are read here.
const InfoOverlay::FloatStart& InfoOverlay::StartOfFloat() {
    if (!floatStart) floatStart = FloatStart{textBox->transform().localPosition().y, canvasGroup->alpha()};
    return *floatStart;
}

engine::Tween InfoOverlay::BuildUpSequence() {
    engine::Sequence sequence = engine::tween::NewSequence();
    sequence.AppendInterval(kWait);
    sequence.Append(engine::tween::Value(0.f, kFloatHeight, kFloatTime,
                                         [this](float offset) {
                                             if (!CanFloat()) return;
                                             glm::vec3 position = textBox->transform().localPosition();
                                             // Counted from the recorded start, not the current
                                             // position, so steps don't add up: from y -100, an
                                             // offset of 120 gives 20.
                                             position.y = StartOfFloat().localY + offset;
                                             textBox->transform().SetLocalPosition(position);
                                         })
                        .Ease(engine::Ease::InOutSine));
    sequence.Join(engine::tween::Value(0.f, 1.f, kFloatTime,
                                       [this](float fraction) {
                                           if (!CanFloat()) return;
                                           // Scales the recorded opacity, so a group designed at
                                           // 0.8 fades from 0.8 to 0.
                                           canvasGroup->SetAlpha(StartOfFloat().alpha * (1.f - fraction));
                                       })
                      .Ease(engine::Ease::InSine));
    // If the panel was already hidden meanwhile, Hide returns without effect.
    sequence.OnComplete([this] { Hide(); });
    sequence.LinkTo(*this);
    return sequence;
}

}  // namespace Quarn::Base::Runtime::UI
