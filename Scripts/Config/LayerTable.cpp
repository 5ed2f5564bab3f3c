/*
 * Loads the project's layer table at the earliest load stage and copies its names into the engine.
 * Loaded checks the entries and throws on the first bad one, naming the file and the entry's
 * index.
 */
#include "Scripts/Config/LayerTable.h"

#include <filesystem>
#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Initializers.h"
#include "Engine/Physics/Layers.h"

namespace Quarn::Kolvane {
namespace {
constexpr const char* kProjectTable = "ProjectSettings/Layers";

// A project without the table (a test's own asset folder) keeps the engine's default names.
void ApplyProjectLayerTable() {
    if (!std::filesystem::exists(engine::AssetDatabase::Root() / (std::string(kProjectTable) + ".json"))) return;
    engine::AssetDatabase::Load<LayerTable>(kProjectTable)->Apply();
}
// Running this early puts the names in place before later code looks layers up by name, as
// TileHelper does with "Tile".
ENGINE_ON_LOAD(engine::LoadStage::Earliest, &ApplyProjectLayerTable);
}  // namespace

void LayerName::Fields(engine::FieldList<LayerName>& f) {
    f("layer", &LayerName::layer);
    f("name", &LayerName::name);
}

void LayerTable::Fields(engine::FieldList<LayerTable>& f) { f("names", &LayerTable::names); }

std::string LayerTable::NameOf(int layer) const {
    for (const LayerName& entry : names)
        if (entry.layer == layer) return entry.name;
    return {};
}

void LayerTable::Apply() const {
    // Walks the engine's layers rather than the entries, so a layer missing from the table has its
    // old name replaced by an empty one.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) engine::Layers::SetName(layer, NameOf(layer));
}

void LayerTable::Loaded() {
    std::set<int> layers;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const LayerName& entry = names[i];
        const std::string where = file() + ": Quarn.Kolvane.LayerTable.names[" + std::to_string(i) + "]: ";
        if (entry.layer < 0 || entry.layer > 31) throw engine::AssetError(where + "layer must lie in 0..31");
        // An empty name is refused because NameOf returns "" for a layer without an entry.
        if (entry.name.empty()) throw engine::AssetError(where + "a layer needs a name");
        // insert reports false for an index already present; NameOf would only ever find the first
        // of the two.
        if (!layers.insert(entry.layer).second) throw engine::AssetError(where + "layer " + std::to_string(entry.layer) + " is named twice");
        if (!seen.insert(entry.name).second) throw engine::AssetError(where + "the name '" + entry.name + "' is used twice");
    }
}

}  // namespace Quarn::Kolvane
