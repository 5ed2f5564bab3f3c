/*
 * Turns an item description into rich text through a word-to-colour map built from the designer's
 * list on the first parse. The text is lower-cased and cut at commas, then each item at spaces;
 * the first word found in the map picks the colour and sprite.
 */
#include "Base/Runtime/UI/TextToSpriteDB.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Runtime::UI {
namespace {

// The machine's locale never changes how descriptions match: only A-Z and a-z are mapped.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Every piece between separators, empty ones included: "a,,b" gives "a", "", "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    // The rest after the last separator, so an empty text still gives one empty piece and parses
    // to a single line break.
    parts.push_back(text.substr(begin));
    return parts;
}

}  // namespace

void TextColorPair::Fields(engine::FieldList<TextColorPair>& f) {
    f("text", &TextColorPair::text);
    f("color", &TextColorPair::color);
}

void TextToSpriteDB::Fields(engine::FieldList<TextToSpriteDB>& f) {
    f("textToColorList", &TextToSpriteDB::textToColorList);
}

// Starts from an empty map, so calling it again picks up list changes. Texts are stored as written
// but looked up in lower case: one containing A-Z cannot match.
void TextToSpriteDB::Init() {
    descriptionDictionary.emplace();
    for (const TextColorPair& pair : textToColorList) descriptionDictionary->emplace(pair.text, pair.color);
}

std::string TextToSpriteDB::ParseItemDescription(const std::string& description) {
    if (!descriptionDictionary) Init();
    std::string result;
    for (const std::string& item : Split(AsciiLower(description), ',')) {
        const std::map<std::string, engine::Color>::const_iterator none = descriptionDictionary->end();
        auto key = none;
        for (const std::string& word : Split(item, ' '))
            if ((key = descriptionDictionary->find(word)) != none) break;
        std::string line = AsciiUpper(item);
        // With the key "bp", "+10 bp" is upper-cased to "+10 BP" and loses "+10 ", leaving "BP"
        // between the tags.
        if (key != none && !key->first.empty()) {
            // "bp" items drop their first four characters; a shorter item is left empty.
            if (key->first == "bp") line.erase(0, std::min<std::size_t>(4, line.size()));
            line = "<color=#" + engine::ToHtmlRgba(key->second) + "><sprite name=" + key->first + ">" + line +
                   "</color>";
        }
        result += line + "\n";
    }
    return result;
}

}  // namespace Quarn::Base::Runtime::UI
