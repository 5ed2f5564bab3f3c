#include "Engine/Assets/AssetDatabase.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TemplateBuilder.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace engine {
namespace {
struct Database {
    std::filesystem::path root = KOLVANE_ASSETS_DIR;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<TemplateAsset>, std::less<>> templates;
    std::set<std::string, std::less<>> loadingTemplates;
};

Database& Db() {
    static Database db;
    return db;
}

const ResetRegistration kUnloadOnReset{[] { AssetDatabase::Unload(); }};

std::string FileOf(std::string_view path) { return "Assets/" + std::string(path) + ".json"; }

// Reads and parses a file below the root; throws AssetError naming the file.
Json ReadJson(std::string_view path) {
    const std::filesystem::path file = Db().root / (std::string(path) + ".json");
    std::ifstream in(file);
    if (!in) throw AssetError(FileOf(path) + ": the file does not exist");
    try {
        return Json::parse(in, nullptr, true, true);
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        throw AssetError(FileOf(path) + ": malformed JSON: " + e.what());
    }
}

void MergeNode(Json& base, const Json& over, const std::string& file);

// Replaces a "template" (or, at a file's top, "base") node by its template's tree with the node's
// own keys merged over it.
Json ExpandNode(const Json& node, const std::string& file, const char* referenceKey) {
    if (!node.is_object()) throw AssetError(file + ": expected an object node");
    Json expanded;
    Json overrides = node;
    if (node.contains(referenceKey)) {
        if (!node[referenceKey].is_string()) throw AssetError(file + ": '" + referenceKey + "' must be a template path");
        expanded = AssetDatabase::LoadTemplate(node[referenceKey].get<std::string>()).tree();
        overrides.erase(referenceKey);
        expanded["$instance"] = true;
    } else {
        expanded = Json::object();
    }
    MergeNode(expanded, overrides, file);
    return expanded;
}

void MergeComponents(Json& base, const Json& over, const std::string& file) {
    if (!over.is_array()) throw AssetError(file + ": 'components' must be an array");
    if (!base.contains("components")) base["components"] = Json::array();
    std::map<std::string, int> seen;
    for (const Json& component : over) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
            throw AssetError(file + ": every component needs a \"type\"");
        const std::string type = component["type"].get<std::string>();
        int nth = seen[type]++;
        Json* match = nullptr;
        for (Json& existing : base["components"])
            if (existing["type"] == type && nth-- == 0) {
                match = &existing;
                break;
            }
        if (!match) {
            base["components"].push_back(component);
            continue;
        }
        for (auto it = component.begin(); it != component.end(); ++it) (*match)[it.key()] = it.value();
    }
}

void MergeChildren(Json& base, const Json& over, const std::string& file) {
    if (!over.is_array()) throw AssetError(file + ": 'children' must be an array");
    if (!base.contains("children")) base["children"] = Json::array();
    // Only the base's own children can be overridden; two new children may share a name.
    const std::size_t baseCount = base["children"].size();
    for (const Json& child : over) {
        if (!child.is_object()) throw AssetError(file + ": every child must be an object");
        Json* match = nullptr;
        if (child.contains("name") && !child.contains("template"))
            for (std::size_t i = 0; i < baseCount; ++i)
                if (base["children"][i].value("name", "") == child["name"]) {
                    match = &base["children"][i];
                    break;
                }
        if (match)
            MergeNode(*match, child, file);
        else
            base["children"].push_back(ExpandNode(child, file, "template"));
    }
}

void MergeNode(Json& base, const Json& over, const std::string& file) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (it.key() == "name" && !it.value().is_string()) throw AssetError(file + ": name: expected a text");
        if (it.key() == "components")
            MergeComponents(base, it.value(), file);
        else if (it.key() == "children")
            MergeChildren(base, it.value(), file);
        else
            base[it.key()] = it.value();
    }
}
}  // namespace

void AssetDatabase::SetRoot(std::filesystem::path root) {
    Unload();
    Db().root = std::move(root);
}

const std::filesystem::path& AssetDatabase::Root() { return Db().root; }

Asset* AssetDatabase::LoadAsset(std::string_view path) {
    Database& db = Db();
    if (auto it = db.assets.find(path); it != db.assets.end()) return it->second.get();
    const std::string file = FileOf(path);
    const Json json = ReadJson(path);
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
        throw AssetError(file + ": a data asset needs a \"type\"");
    const std::string type = json["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Global().Find(type);
    if (!info || info->isComponent) throw AssetError(file + ": type: no data asset class is named '" + type + "'");
    std::unique_ptr<Object> created = info->create();
    auto* asset = dynamic_cast<Asset*>(created.get());
    if (!asset) throw AssetError(file + ": type: '" + type + "' is not a data asset class");
    created.release();
    asset->path_ = std::string(path);
    asset->SetName(std::filesystem::path(std::string(path)).filename().string());
    const std::string key(path);
    db.assets.emplace(key, std::unique_ptr<Asset>(asset));  // before its fields: assets may refer to each other
    try {
        ReadContext context(file);
        info->read(*asset, json, context);
        context.RunDeferred();
        asset->Loaded();
    } catch (...) {
        db.assets.erase(key);
        throw;
    }
    return asset;
}

const TemplateAsset& AssetDatabase::LoadTemplate(std::string_view path) {
    Database& db = Db();
    if (auto it = db.templates.find(path); it != db.templates.end()) return *it->second;
    const std::string file = FileOf(path);
    const std::string key(path);
    if (db.loadingTemplates.contains(key)) throw AssetError(file + ": the template is its own base");
    db.loadingTemplates.insert(key);
    auto source = std::make_unique<TemplateAsset>();
    try {
        source->tree_ = std::make_unique<Json>(ExpandNode(ReadJson(path), file, "base"));
        Json& tree = *source->tree_;
        tree.erase("$instance");
        if (!tree.contains("name")) tree["name"] = std::filesystem::path(key).filename().string();
        tree["$file"] = file;
    } catch (...) {
        db.loadingTemplates.erase(key);
        throw;
    }
    db.loadingTemplates.erase(key);
    source->path_ = key;
    source->SetName((*source->tree_)["name"].get<std::string>());
    return *db.templates.emplace(key, std::move(source)).first->second;
}

TemplateAsset::~TemplateAsset() = default;

SceneObject& TemplateAsset::Prototype() const {
    if (!prototype_) {
        buildingPrototype_ = true;
        try {
            prototype_ = TemplateBuilder::Build(*tree_);
        } catch (...) {
            buildingPrototype_ = false;
            throw;
        }
        buildingPrototype_ = false;
    }
    return *prototype_;
}

bool AssetDatabase::BuildScene(const std::string& name) {
    const std::string path = "Scenes/" + name;
    if (!std::filesystem::exists(Db().root / (path + ".json"))) return false;
    const Json json = ReadJson(path);
    const std::string file = FileOf(path);
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
        throw AssetError(file + ": a scene needs an \"objects\" array");
    Json holder = {{"name", name}, {"children", Json::array()}, {"$file", file}};
    for (const Json& node : json["objects"]) holder["children"].push_back(ExpandNode(node, file, "template"));
    std::unique_ptr<SceneObject> built = TemplateBuilder::Build(holder);
    SceneObject::AdoptAll(built->ReleaseDetachedChildren());
    return true;
}

void AssetDatabase::Unload() {
    Database& db = Db();
    db.templates.clear();
    db.assets.clear();
}

Asset* LoadAssetForField(const std::string& path, ReadContext& context) {
    try {
        return AssetDatabase::LoadAsset(path);
    } catch (const AssetError& e) {
        context.Fail(e.what());
    }
}

namespace {
// Scenes named in Scenes/ load through the database unless code registered them.
const bool kSceneBuilder = [] {
    SceneManager::SetBuilder([](const std::string& name) { return AssetDatabase::BuildScene(name); });
    return true;
}();
}  // namespace

}  // namespace engine
