/*
 * Parses JSON text under a nesting limit and reads single values without converting between kinds:
 * a wrong kind goes to Fail, which throws, so the code after each check can rely on it.
 */
#include "Engine/Json/Decoders.h"

#include <cmath>
#include <string>

namespace engine {

Json ParseJson(std::string_view text) {
    // The depth passed is the number of arrays and objects around the one that starts.
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        // The outermost array arrives with depth 0, so the 128th nested one (depth 127) passes and
        // the 129th is refused. JsonSyntaxError is no Json::exception, so it leaves ParseJson
        // unchanged.
        if (opens && depth >= kMaxJsonDepth)
            throw JsonSyntaxError("arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth));
        return true;
    };
    try {
        return Json::parse(text, refuseDeepNesting);
    } catch (const Json::exception& e) {
        throw JsonSyntaxError(e.what());
    }
}

bool DecodeBool(const Json& j, DecodeContext& c) {
    if (!j.is_boolean()) c.Fail("expected true or false");
    return j.get<bool>();
}

const std::string& DecodeText(const Json& j, DecodeContext& c) {
    if (!j.is_string()) c.Fail("expected a text");
    // Refers into j, so it is valid only while j lives unchanged.
    return j.get_ref<const std::string&>();
}

void RequireObject(const Json& j, DecodeContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
}

double DecodeNumber(const Json& j, double limit, DecodeContext& c) {
    if (!j.is_number()) c.Fail("expected a number");
    const double v = j.get<double>();
    // NaN compares false with any limit, hence the separate finite check.
    if (!std::isfinite(v) || std::abs(v) > limit) c.Fail("number out of range");
    return v;
}

}  // namespace engine
