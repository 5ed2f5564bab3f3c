// A text label with rich text: colour tags and inline sprites from the label's sprite sheet
// (see RichText.h). The runs are parsed again only when the text, colour or sheet changes.
#pragma once
#include <string>
#include <vector>

#include "Engine/Assets/FieldList.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RichText.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class Label final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    const SpriteSheet* spriteSheet() const { return spriteSheet_; }
    void SetSpriteSheet(const SpriteSheet* sheet);

    // What to draw, in order. Sprite tags naming no sprite of the sheet give empty sprite runs.
    const std::vector<TextRun>& runs() const;
    // The text without tags.
    std::string plainText() const { return RichText::StripTags(text_); }

    static void Fields(FieldList<Label>& f);

private:
    std::string text_;
    float fontSize_ = 36.f;
    TextAlignment alignment_ = TextAlignment::Center;
    const SpriteSheet* spriteSheet_ = nullptr;

    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable Color parsedColor_{};
    mutable const SpriteSheet* parsedSheet_ = nullptr;
    mutable bool parsed_ = false;
};

}  // namespace engine
