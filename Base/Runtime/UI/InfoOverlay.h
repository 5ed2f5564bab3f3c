// A toast: an overlay that shows a short text, waits, then floats the text up while fading it out
// and hides itself. Showing it again replays the animation from its start.
#pragma once
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Base/Runtime/UI/BasePanel.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Quarn::Base::Runtime::UI {

class InfoOverlay : public BasePanel {
public:
    void SetText(std::string description);

    static void Fields(engine::FieldList<InfoOverlay>& f);

protected:
    // Plays the float-and-fade animation, or restarts it from its initial wait.
    void OnShow() override;
    // A running animation plays on.
    void OnHide() override {}

private:
    // Where the text box and the fade stood when the float first began: every replay starts there.
    struct FloatStart {
        float localY;
        float alpha;
    };

    engine::Tween BuildUpSequence();
    bool CanFloat() const { return textBox && canvasGroup; }
    const FloatStart& StartOfFloat();

    engine::Ref<engine::RectTransform> textBox;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::FadeGroup> canvasGroup;
    std::optional<engine::Tween> upSequence;
    std::optional<FloatStart> floatStart;
};

}  // namespace Quarn::Base::Runtime::UI
