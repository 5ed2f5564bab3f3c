// The designer's table of the project's layer names ("Assets/ProjectSettings/Layers"): which index
// carries which name. Indices lie in 0..31; an index and a name appear at most once each. When the
// runtime starts, the project's table becomes the engine's layer names (layers it leaves out have
// none), so that lookups and masks in data can name layers.
#pragma once
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Kolvane {

struct LayerName {
    int layer = 0;
    std::string name;

    static void Fields(engine::FieldList<LayerName>& f);
};

class LayerTable final : public engine::Asset {
public:
    const std::vector<LayerName>& Names() const { return names; }
    // The name of the layer, or "" when the table leaves it unnamed.
    std::string NameOf(int layer) const;
    // Makes this table the engine's layer names.
    void Apply() const;

    void Loaded() override;

    static void Fields(engine::FieldList<LayerTable>& f);

private:
    std::vector<LayerName> names;
};

}  // namespace Quarn::Kolvane
