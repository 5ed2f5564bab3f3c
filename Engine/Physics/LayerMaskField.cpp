/*
 * Accepts two spellings of a mask and reduces both to the same 32 bits. A list sets one bit per
 * name, so repeated names change nothing and an empty list gives an empty mask.
 */
#include "Engine/Physics/LayerMaskField.h"

#include <cstdint>
#include <limits>
#include <string>

#include "Engine/Assets/Fields.h"

namespace engine {

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& out, ReadContext& c) {
    if (j.is_array()) {
        // Unsigned, so that shifting into bit 31 is well defined.
        unsigned bits = 0;
        for (const Json& name : j) {
            if (!name.is_string()) c.Fail("expected a layer name");
            const int layer = Layers::NameToLayer(name.get<std::string>());
            if (layer < 0) c.Fail("no layer is named \"" + name.get<std::string>() + "\"");
            bits |= 1u << layer;
        }
        out = LayerMask(static_cast<std::int32_t>(bits));
        return;
    }
    // Bits may be written signed (-5) or unsigned (4294967291).
    std::int64_t bits = 0;
    FieldCodec<std::int64_t>::Read(j, bits, c);
    if (bits < std::numeric_limits<std::int32_t>::min() || bits > std::numeric_limits<std::uint32_t>::max())
        c.Fail("a layer mask has 32 bits");
    // Going through 32 unsigned bits makes both spellings meet: 4294967291 is 0xFFFFFFFB, which as
    // a signed value is -5.
    out = LayerMask(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
}

}  // namespace engine
