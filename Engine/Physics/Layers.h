// The project's table of layer names (index 0-31) and the masks built from them.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine/Core/LayerMask.h"

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr LayerMask kAll{-1};
    // Every layer except index 2 ("Ignore Raycast"): what sweeps and ray casts take by default.
    static constexpr LayerMask kDefaultRaycast{~(1 << 2)};

    // The layer's name, or "" for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    // The index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; a name that no layer has adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a layer; "" clears the name. Runtime::Reset brings back the engine's default names.
    static void SetName(int layer, std::string name);
    // True when `layer` is a valid index whose bit is set in `mask`.
    static bool InMask(int layer, LayerMask mask) {
        return layer >= 0 && layer < kCount && (static_cast<unsigned>(mask.value) >> layer & 1u);
    }
};

}  // namespace engine
