// Reading a layer mask from designer data: either its bits as an integer (-5, or 1024) or a list of
// layer names (["Tile", "Wall"]); a name that no layer has is an error.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Physics/Layers.h"

namespace engine {

template <>
struct FieldCodec<LayerMask> {
    static void Read(const Json& j, LayerMask& out, ReadContext& c);
};

}  // namespace engine
