/*
 * Supplies what drawing needs from a graphic: its rectangle, added on demand, its root canvas, and
 * its colour after fading; images also keep their fill amount within 0 to 1.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void Graphic::Fields(FieldList<Graphic>& f) {
    f("color", &Graphic::color_);
    f("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::Created() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Only alpha is scaled: 0.8 under two groups at 0.5 gives 0.8 * 0.25 = 0.2, while color_ itself
// stays unfaded.
Color Graphic::drawnColor() const {
    Color c = color_;
    c.a *= FadeGroup::AlphaOf(gameObject());
    return c;
}

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* r = GetComponent<RectTransform>()) return *r;
    return *gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return RootCanvasOf(gameObject()); }

void Image::Fields(FieldList<Image>& f) {
    f.Base<Graphic>();
    f("sprite", &Image::sprite_);
    f("imageType", &Image::type_);
    f("fillMethod", &Image::fillMethod_);
    f("fillAmount", &Image::fillAmount_);
    f("fillOrigin", &Image::fillOrigin_);
    f("fillClockwise", &Image::fillClockwise_);
}

void Image::Created() {
    Graphic::Created();
    // Fields binds fillAmount_ directly, so a value of 1.5 from there is brought down to 1 here.
    SetFillAmount(fillAmount_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

}  // namespace engine
