// The decoders that designer data and save files share: bools, integers, floats, texts, objects and
// maps read strictly from JSON, failing through a DecodeContext. No value is narrowed silently: an
// integer must fit its type exactly, a float must be finite and within its type's range.
#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Json/DecodeContext.h"

namespace engine {

using Json = nlohmann::json;

// How deep arrays and objects may nest in text that ParseJson accepts. The library parses and frees
// without recursing, but copies, compares and writes a value with one call per level, so a value
// nested a few thousand deep overflows the stack; our data nests a handful of levels.
inline constexpr int kMaxJsonDepth = 128;

// Text that is no JSON value, or one nested deeper than kMaxJsonDepth.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of `text`; throws JsonSyntaxError for malformed text, for a number too large for a
// double, and for nesting deeper than kMaxJsonDepth (refused while parsing, before it is built).
Json ParseJson(std::string_view text);

bool DecodeBool(const Json& j, DecodeContext& c);
const std::string& DecodeText(const Json& j, DecodeContext& c);
// Fails unless `j` is an object; a record or a map checks its shape with this.
void RequireObject(const Json& j, DecodeContext& c);

// A whole number stored signed (-5) or unsigned (18446744073709551615) that fits I exactly.
template <std::integral I>
    requires(!std::same_as<I, bool>)
I DecodeInteger(const Json& j, DecodeContext& c) {
    const auto fit = [&c](auto v) {
        if (!std::in_range<I>(v)) c.Fail("integer out of range");
        return static_cast<I>(v);
    };
    if (const auto* v = j.get_ptr<const Json::number_unsigned_t*>()) return fit(*v);
    const auto* v = j.get_ptr<const Json::number_integer_t*>();
    if (!v) c.Fail("expected an integer");
    return fit(*v);
}

// A finite number, integer or not, no larger in magnitude than `limit`.
double DecodeNumber(const Json& j, double limit, DecodeContext& c);

template <std::floating_point F>
F DecodeFloat(const Json& j, DecodeContext& c) {
    return static_cast<F>(DecodeNumber(j, static_cast<double>(std::numeric_limits<F>::max()), c));
}

// Runs `decode`; an exception of the JSON library (a get<> of the wrong type in a codec) becomes the
// context's failure, so it names the file and the field like every other refusal.
template <class Decode>
void DecodeOrFail(DecodeContext& c, Decode&& decode) {
    try {
        std::forward<Decode>(decode)();
    } catch (const Json::exception& e) {
        c.Fail(e.what());
    }
}

// Decodes one member of a record or map with `part` pushed onto the field path.
template <class Decode>
void DecodeMember(DecodeContext& c, std::string part, Decode&& decode) {
    DecodeContext::FieldScope scope(c, std::move(part));
    DecodeOrFail(c, std::forward<Decode>(decode));
}

// Replaces `out` by the object's entries; decodeValue(json, value) reads each over a default V.
template <class V, class DecodeValue>
void DecodeMap(const Json& j, std::map<std::string, V>& out, DecodeContext& c, DecodeValue&& decodeValue) {
    RequireObject(j, c);
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it)
        DecodeMember(c, "[" + it.key() + "]", [&] { decodeValue(it.value(), out[it.key()]); });
}

}  // namespace engine
