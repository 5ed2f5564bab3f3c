// The asset database over Assets/: data assets (one typed JSON object each, loaded once and shared),
// templates (JSON trees of objects and components, which may start from a base template and override
// it), scenes (Scenes/<name>.json) and the built-in resources (Resources/<name>.json).
//
// A data asset file:   {"type": "Quarn.Base.Runtime.Currency", "id": "gold", ...fields}
// A template file:     {"base": "Tiles/Tile", "name": ..., "layer": 10, "active": true,
//                       "position": [x,y,z], "rotation": [x,y,z,w] or Euler [x,y,z], "scale": [x,y,z],
//                       "components": [{"type": "Dotted.Class", field: value...}],
//                       "children": [node, ...]}
// A child node may be an instance of another template: {"template": "Tiles/Tile", ...overrides}.
// Overrides merge into the base: plain keys replace, components merge by type (the n-th of a type
// with the n-th), children merge by name; anything new is appended. Nesting deeper than the limits
// below is refused like any other bad data.
// A scene file:        {"objects": [node, ...]}
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace engine {

class WiredCallbacks;

// How deep objects may nest in a built tree, counting each base and each instanced template as a
// level of its own above the template's root.
inline constexpr int kMaxTemplateNesting = 256;
// How deep arrays and objects may nest inside one value of a node ("components", a field).
inline constexpr int kMaxValueNesting = 32;

// A loaded template: its tree with every base and nested template merged in.
class TemplateAsset final : public Asset {
public:
    ~TemplateAsset() override;
    const Json& tree() const { return *tree_; }
    // The template built once, on first use, as a detached tree that never wakes: what typed references
    // read and what instantiation copies, so its data is read only once.
    SceneObject& Prototype() const;
    // The tree built anew from the prototype, detached and not yet woken: what Instantiate adopts.
    std::unique_ptr<SceneObject> BuildDetached() const;
    bool IsBuildingPrototype() const { return buildingPrototype_; }
    // The levels of objects in its tree, each base and each nested template counting as one more.
    int height() const { return height_; }

private:
    friend class AssetDatabase;
    std::unique_ptr<Json> tree_;  // behind a pointer, so that this header does without the JSON library
    mutable std::unique_ptr<SceneObject> prototype_;
    mutable std::unique_ptr<WiredCallbacks> prototypeWiring_;
    mutable bool buildingPrototype_ = false;
    int height_ = 1;
};

class AssetDatabase {
public:
    // The folder that asset paths are relative to; by default the project's Assets/ folder.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // A data asset by path ("Currencies/Gold"), loaded on first use; throws AssetError on bad data.
    template <class T>
    static T* Load(std::string_view path) {
        Asset* asset = LoadAsset(path);
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) throw AssetError(std::string(path) + ": the asset is not of the requested class");
        return typed;
    }
    static Asset* LoadAsset(std::string_view path);
    static const TemplateAsset& LoadTemplate(std::string_view path);
    // Builds the named scene from Scenes/<name>.json into the active scene; false when there is no file.
    static bool BuildScene(const std::string& name);

    // Forgets every loaded asset (value assets come back with their designer values).
    static void Unload();
};

// The engine's built-in resources: Resources/<name>.json, as a data asset.
class Resources {
public:
    // The asset, or nullptr (with a logged error) when it is missing or bad.
    template <class T>
    static T* Load(std::string_view name) {
        try {
            return AssetDatabase::Load<T>("Resources/" + std::string(name));
        } catch (const std::exception& e) {
            Log::Error(e.what());
            return nullptr;
        }
    }
};

}  // namespace engine
