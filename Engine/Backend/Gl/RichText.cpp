/*
 * Turns label markup into runs, each holding either text of one colour or one inline sprite. Run
 * walks the markup byte by byte: at a '<' with a '>' after it, Tag gets what lies between, and
 * whatever Tag refuses goes to Text as plain characters. Both work on a stack of colours, whose
 * top colours each new run.
 */
#include "Engine/Backend/Gl/RichText.h"

#include <cstdlib>
#include <optional>

namespace engine::gl {
namespace {

std::optional<Color> ParseHexColour(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays so for six digits: "#FF8000" gives 1, 0.502, 0 and 1.
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const std::string pair(hex.substr(i * 2, 2));
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is no hex digit, so a pair such as "1G" ends
        // early and the whole colour is refused.
        if (end != pair.c_str() + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

class Parser {
public:
    explicit Parser(Color base) : colours_{base} {}

    std::vector<TextRun> Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const std::size_t close = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
            // A refused tag uses up only its '<', so in "a < b <color=#FF0000>" the real tag is
            // still found later.
            if (close != std::string_view::npos && Tag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            Text(markup.substr(i, 1));
            ++i;
        }
        return std::move(runs_);
    }

private:
    // Applies a known tag; false leaves it to be drawn as text.
    bool Tag(std::string_view tag) {
        if (tag.starts_with("color=")) {
            const auto colour = ParseHexColour(Unquoted(tag.substr(6)));
            if (!colour) return false;
            colours_.push_back(*colour);
            return true;
        }
        if (tag == "/color") {
            // The base colour is never popped, so back() stays valid; a surplus closing tag just
            // disappears.
            if (colours_.size() > 1) colours_.pop_back();
            return true;
        }
        if (tag.starts_with("sprite name=")) {
            const std::string_view name = Unquoted(tag.substr(12));
            if (name.empty()) return false;
            runs_.push_back({"", colours_.back(), std::string(name)});
            return true;
        }
        return false;
    }

    void Text(std::string_view text) {
        // Bytes of one multi-byte character end up in the same run, since no tag can come between
        // them.
        if (runs_.empty() || !runs_.back().sprite.empty() || !(runs_.back().colour == colours_.back()))
            runs_.push_back({"", colours_.back(), ""});
        runs_.back().text += text;
    }

    std::vector<Color> colours_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColour) { return Parser(baseColour).Run(markup); }

}  // namespace engine::gl
