/*
 * Turns tagged text into runs to draw. Scan splits the input into literal characters and
 * recognised tags and hands them to two callbacks: Parse builds runs from them with a stack of
 * colours, while StripTags keeps the characters and drops the tags. As both share Scan, they agree
 * on what counts as a tag. A malformed tag is no error: ParseTag returns nothing and its
 * characters come out as text.
 */
#include "Engine/UI/RichText.h"

#include <cctype>
#include <map>
#include <optional>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, Color> named{
        {"white", Color::White()},         {"black", Color::Black()},          {"red", {1.f, 0.f, 0.f, 1.f}},
        {"green", {0.f, 1.f, 0.f, 1.f}},   {"blue", {0.f, 0.f, 1.f, 1.f}},     {"yellow", {1.f, 0.92f, 0.016f, 1.f}},
        {"orange", {1.f, 0.5f, 0.f, 1.f}}, {"purple", {0.63f, 0.13f, 0.94f, 1.f}}};
    if (auto it = named.find(value); it != named.end()) return it->second;
    // The length check comes first, so value[0] exists and every digit has its partner. With six
    // digits alpha stays 1: #FF8000 gives 1, 128 / 255 (about 0.5), 0 and 1.
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 1; i < value.size(); i += 2) {
        const auto high = HexDigit(value[i]), low = HexDigit(value[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[(i - 1) / 2] = static_cast<float>(*high * 16 + *low) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view Unquote(std::string_view value) {
    // Two characters are needed, so that a lone quote is not taken for its own pair. Mismatched
    // quotes stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// One recognised tag.
struct Tag {
    enum class Kind { OpenColor, CloseColor, Sprite } kind;
    Color color{};
    std::string spriteName;
};

std::optional<Tag> ParseTag(std::string_view body) {
    if (body == "/color") return Tag{Tag::Kind::CloseColor, {}, {}};
    if (body.starts_with("color=")) {
        if (auto c = ParseColor(Unquote(body.substr(6)))) return Tag{Tag::Kind::OpenColor, *c, {}};
        return std::nullopt;
    }
    if (body.starts_with("sprite name=")) {
        const std::string_view name = Unquote(body.substr(12));
        if (!name.empty()) return Tag{Tag::Kind::Sprite, {}, std::string(name)};
    }
    return std::nullopt;
}

// Walks the text, calling onText for literal characters and onTag for recognised tags.
template <class OnText, class OnTag>
void Scan(std::string_view text, OnText onText, OnTag onTag) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    onTag(*tag);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is given up when no tag matches, so a real tag that starts
        // before the same closing bracket is still found on a later step.
        onText(text[i]);
        ++i;
    }
}
}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, const SpriteSheet* sheet) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    auto onText = [&](char c) {
        // Compares with the last run, not the last tag, so a colour opened and closed around
        // nothing does not split the text.
        if (runs.empty() || runs.back().kind != TextRun::Kind::Text || !(runs.back().color == colors.back()))
            runs.push_back({TextRun::Kind::Text, {}, colors.back(), {}});
        runs.back().text += c;
    };
    auto onTag = [&](const Tag& tag) {
        switch (tag.kind) {
            case Tag::Kind::OpenColor: colors.push_back(tag.color); break;
            case Tag::Kind::CloseColor:
                // The base colour is never popped, so colors.back() stays valid after a stray
                // closing tag.
                if (colors.size() > 1) colors.pop_back();
                break;
            case Tag::Kind::Sprite:
                // Sprites get white whatever colour tag is open.
                runs.push_back({TextRun::Kind::Sprite, tag.spriteName, Color::White(), Sprite(sheet, tag.spriteName)});
                break;
        }
    };
    Scan(text, onText, onTag);
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    Scan(text, [&](char c) { plain += c; }, [](const Tag&) {});
    return plain;
}

}  // namespace engine
