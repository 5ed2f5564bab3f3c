// Something a canvas draws in its element's rectangle: the base of images and labels. A graphic
// that is a raycast target takes part in hit testing (it receives clicks, or blocks them).
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/SpriteSheet.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // The colour with its alpha multiplied by every fade group above (and on) the object.
    Color drawnColor() const;
    // The element's rectangle (added with the graphic when missing).
    RectTransform& rectTransform() const;
    // The root canvas the graphic is drawn on, or nullptr.
    Canvas* canvas() const;

    static void Fields(FieldList<Graphic>& f);

protected:
    void Created() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image final : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    // For Filled images: how much is drawn, from 0 to 1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 bottom, 1 top; radial: the
    // starting edge 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    bool fillClockwise() const { return fillClockwise_; }

    static void Fields(FieldList<Image>& f);

protected:
    void Created() override;

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine
