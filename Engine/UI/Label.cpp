/*
 * Holds the label's text and turns it into runs on demand, caching them beside the inputs they
 * came from.
 */
#include "Engine/UI/Label.h"

#include "Engine/Assets/Fields.h"

namespace engine {

void Label::Fields(FieldList<Label>& f) {
    f.Base<Graphic>();
    f("text", &Label::text_);
    f("fontSize", &Label::fontSize_);
    f("alignment", &Label::alignment_);
    f("spriteSheet", &Label::spriteSheet_);
}

void Label::SetText(std::string text) { text_ = std::move(text); }
void Label::SetSpriteSheet(const SpriteSheet* sheet) { spriteSheet_ = sheet; }

const std::vector<TextRun>& Label::runs() const {
    // Inputs are compared here because SetColor belongs to Graphic and does not mark the cache
    // stale. parsed_ covers the first call.
    if (!parsed_ || parsedText_ != text_ || !(parsedColor_ == color()) || parsedSheet_ != spriteSheet_) {
        runs_ = RichText::Parse(text_, color(), spriteSheet_);
        parsedText_ = text_;
        parsedColor_ = color();
        parsedSheet_ = spriteSheet_;
        parsed_ = true;
    }
    return runs_;
}

}  // namespace engine
