/*
 * Reads rotations and colours from JSON, each in either of two notations told apart by the value's
 * type or length. Anything else fails through the ReadContext.
 */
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
    // The glm constructor takes w first, while data puts it last: [0, 0, 0, 1] becomes quat(1, 0,
    // 0, 0). The numbers are not normalised.
    out = glm::quat(v[3], v[0], v[1], v[2]);
}

void FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& c) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        auto digit = [](char ch) {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            return -1;
        };
        const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
        float channels[4] = {0.f, 0.f, 0.f, 1.f};
        // Each pair of digits fills one channel, with i / 2 mapping 1, 3, 5, 7 to 0, 1, 2, 3.
        // "#FF8000" gives 1, 128 / 255 and 0, and alpha keeps its default of 1.
        for (std::size_t i = 1; shaped && i < text.size(); i += 2) {
            const int high = digit(text[i]), low = digit(text[i + 1]);
            if (high < 0 || low < 0) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.f;
        }
        if (!shaped) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        out = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    // With three numbers alpha stays 1. Unlike the hex form, array values are not divided by 255.
    float v[4] = {0.f, 0.f, 0.f, 1.f};
    ReadNumbers(j, v, j.size(), c);
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
