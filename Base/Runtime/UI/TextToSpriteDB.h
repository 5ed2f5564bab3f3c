// A designer-made table of words and colours that turns a comma-separated item description into
// rich text: one upper-cased line per item, coloured and led by the sprite of the word recognised.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"

namespace Quarn::Base::Runtime::UI {

struct TextColorPair {
    TextColorPair() = default;
    TextColorPair(std::string text, engine::Color color) : text(std::move(text)), color(color) {}

    std::string text;
    engine::Color color;

    static void Fields(engine::FieldList<TextColorPair>& f);
};

class TextToSpriteDB final : public engine::Asset {
public:
    // Builds the lookup from the list; a repeated text keeps its first colour.
    void Init();
    // Lines of "<color=#RRGGBBAA><sprite name=KEY>ITEM</color>", or the upper-cased item alone when
    // none of its words is a key; every line ends with a line break. Case mapping is ASCII only.
    std::string ParseItemDescription(const std::string& description);

    // The designer's list; the lookup is not rebuilt when it changes after the first parse.
    std::vector<TextColorPair>& TextToColorList() { return textToColorList; }

    static void Fields(engine::FieldList<TextToSpriteDB>& f);

private:
    std::vector<TextColorPair> textToColorList;
    std::optional<std::map<std::string, engine::Color>> descriptionDictionary;
};

}  // namespace Quarn::Base::Runtime::UI
