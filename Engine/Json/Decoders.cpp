#include "Engine/Json/Decoders.h"

#include <cmath>

namespace engine {

bool DecodeBool(const Json& j, DecodeContext& c) {
    if (!j.is_boolean()) c.Fail("expected true or false");
    return j.get<bool>();
}

const std::string& DecodeText(const Json& j, DecodeContext& c) {
    if (!j.is_string()) c.Fail("expected a text");
    return j.get_ref<const std::string&>();
}

void RequireObject(const Json& j, DecodeContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
}

double DecodeNumber(const Json& j, double limit, DecodeContext& c) {
    if (!j.is_number()) c.Fail("expected a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::abs(v) > limit) c.Fail("number out of range");
    return v;
}

}  // namespace engine
