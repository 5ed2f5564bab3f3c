#include <cstdlib>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"

namespace engine {

void FieldCodec<glm::quat>::Read(const Json& j, glm::quat& out, ReadContext& c) {
    if (j.is_array() && j.size() == 3) {
        glm::vec3 degrees;
        ReadNumbers(j, &degrees.x, 3, c);
        out = Euler(degrees);
        return;
    }
    float v[4];
    if (!j.is_array() || j.size() != 4) c.Fail("expected a rotation: Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    ReadNumbers(j, v, 4, c);
    out = glm::quat(v[3], v[0], v[1], v[2]);
}

void FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& c) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        const bool hexDigits = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (text.size() != 7 && text.size() != 9) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (text[0] != '#' || !hexDigits) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
        };
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    float v[4] = {0.f, 0.f, 0.f, 1.f};
    ReadNumbers(j, v, j.size(), c);
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
