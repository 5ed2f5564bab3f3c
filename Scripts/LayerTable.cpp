/*
 * Finds a layer's name by scanning the list in order, and checks that list on loading so that no
 * layer or name occurs twice.
 */
#include "Scripts/LayerTable.h"

#include <set>

#include "Engine/Assets/AssetError.h"

namespace Quarn::Kolvane {

std::string LayerTable::NameOf(int layer) const {
    for (const LayerName& entry : names)
        if (entry.layer == layer) return entry.name;
    // Cannot be mistaken for a listed layer, since Loaded rejects empty names.
    return {};
}

void LayerTable::Loaded() {
    std::set<int> layers;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const LayerName& entry = names[i];
        const std::string where = file() + ": Quarn.Kolvane.LayerTable.names[" + std::to_string(i) + "]: ";
        if (entry.layer < 0 || entry.layer > 31) throw engine::AssetError(where + "layer must lie in 0..31");
        if (entry.name.empty()) throw engine::AssetError(where + "a layer needs a name");
        // The insertion reports false for a value already present, so two entries for layer 5 fail
        // at the later one.
        if (!layers.insert(entry.layer).second) throw engine::AssetError(where + "layer " + std::to_string(entry.layer) + " is named twice");
        if (!seen.insert(entry.name).second) throw engine::AssetError(where + "the name '" + entry.name + "' is used twice");
    }
}

}  // namespace Quarn::Kolvane
