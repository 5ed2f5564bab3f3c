/*
 * Holds one process-wide table of layer names and translates between names, indices and mask bits.
 * Lookups read the table at the time of the call, so renaming a layer does not alter masks already
 * built.
 */
#include "Engine/Physics/Layers.h"

#include <array>
#include <stdexcept>

#include "Engine/Core/Runtime.h"

namespace engine {
namespace {

using Names = std::array<std::string, Layers::kCount>;

Names DefaultNames() {
    Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

Names& Table() {
    // Built on first use, so code running during static initialisation can already look up names.
    static Names names = DefaultNames();
    return names;
}
const ResetRegistration kResetNames{[] { Table() = DefaultNames(); }};

}  // namespace

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table()[static_cast<std::size_t>(layer)];
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them, index 3 in the default table.
    if (name.empty()) return -1;
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < kCount; ++i)
        if (Table()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return LayerMask(static_cast<std::int32_t>(mask));
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) throw std::out_of_range("Layer index must lie in 0..31");
    Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
