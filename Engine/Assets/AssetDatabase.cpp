/*
 * Reads JSON files below the root folder and turns them into shared data assets, merged template
 * trees and live scenes. Assets and templates stay cached by path in one Database until Unload,
 * while a scene is read and built anew on each call. A template goes from merged tree to prototype
 * to detached copies, with the tree and prototype made once. Static initialisers hook this code
 * into the engine's reset and into SceneManager.
 */
#include "Engine/Assets/AssetDatabase.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TemplateBuilder.h"
#include "Engine/Assets/TemplateMerge.h"
#include "Engine/Assets/TreeCopy.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace engine {
namespace {
struct Database {
    std::filesystem::path root = KOLVANE_ASSETS_DIR;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<TemplateAsset>, std::less<>> templates;
    // Paths whose merge has begun but not ended; meeting one again means a cycle.
    std::set<std::string, std::less<>> loadingTemplates;
    int openTemplateLevels = 0;  // the levels of the template merges under way (TemplateMerge)
};

Database& Db() {
    static Database db;
    return db;
}

// A reset drops the cached objects but leaves the root folder as it was set.
const ResetRegistration kUnloadOnReset{[] { AssetDatabase::Unload(); }};

std::string FileOf(std::string_view path) { return "Assets/" + std::string(path) + ".json"; }

// Reads and parses a file below the root; throws AssetError naming the file.
Json ReadJson(std::string_view path) {
    const std::filesystem::path file = Db().root / (std::string(path) + ".json");
    std::ifstream in(file);
    if (!in) throw AssetError(FileOf(path) + ": the file does not exist");
    try {
        // The last two flags make syntax errors throw and let the files contain comments.
        return Json::parse(in, nullptr, true, true);
    } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
        throw AssetError(FileOf(path) + ": malformed JSON: " + e.what());
    }
}

}  // namespace

void AssetDatabase::SetRoot(std::filesystem::path root) {
    // Cache keys are relative to the root, so entries kept from the old folder would be returned
    // for files of the new one.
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
    // The unique_ptr owns the object until the cast has succeeded, so the throw below frees one of
    // a wrong class.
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
        // Deferred steps wait until the fields are read, and Loaded comes last so that it sees
        // their results.
        context.RunDeferred();
        asset->Loaded();
    } catch (...) {
        // A failed asset leaves no cache entry, so the next request reads the file again.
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
    // A path in this set is being merged further up the call stack, so A based on B based on A
    // ends in an error instead of endless recursion.
    if (db.loadingTemplates.contains(key)) throw AssetError(file + ": the template is its own base");
    db.loadingTemplates.insert(key);
    auto source = std::make_unique<TemplateAsset>();
    try {
        TemplateMerge merge(file, db.openTemplateLevels);
        const Json json = ReadJson(path);
        merge.RejectDeepValues(json);
        source->tree_ = std::make_unique<Json>(merge.Expand(json, "base"));
        source->height_ = merge.height();
        Json& tree = *source->tree_;
        tree.erase("$instance");
        if (!tree.contains("name")) tree["name"] = std::filesystem::path(key).filename().string();
        tree["$file"] = file;
    } catch (...) {
        // Without this, a retry after a failure would be taken for a cycle.
        db.loadingTemplates.erase(key);
        throw;
    }
    db.loadingTemplates.erase(key);
    source->path_ = key;
    source->SetName((*source->tree_)["name"].get<std::string>());
    return *db.templates.emplace(key, std::move(source)).first->second;
}

// Defined here because destroying the unique_ptr members needs the complete types that the header
// only declares.
TemplateAsset::~TemplateAsset() = default;

SceneObject& TemplateAsset::Prototype() const {
    if (!prototype_) {
        // The flag must be cleared on failure too; prototype_ then stays empty and the next call
        // builds again.
        buildingPrototype_ = true;
        try {
            auto wiring = std::make_unique<WiredCallbacks>();
            prototype_ = TemplateBuilder::Build(*tree_, wiring.get());
            prototypeWiring_ = std::move(wiring);
        } catch (...) {
            buildingPrototype_ = false;
            throw;
        }
        buildingPrototype_ = false;
    }
    return *prototype_;
}

std::unique_ptr<SceneObject> TemplateAsset::BuildDetached() const {
    const SceneObject& prototype = Prototype();
    return CopyDetached(prototype, prototypeWiring_.get());
}

bool AssetDatabase::BuildScene(const std::string& name) {
    const std::string path = "Scenes/" + name;
    if (!std::filesystem::exists(Db().root / (path + ".json"))) return false;
    const Json json = ReadJson(path);
    const std::string file = FileOf(path);
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
        throw AssetError(file + ": a scene needs an \"objects\" array");
    TemplateMerge merge(file, Db().openTemplateLevels);
    merge.RejectDeepValues(json);
    // A temporary parent lets one Build call handle all top-level nodes. Its children move to the
    // scene only after the whole tree is built, so a bad node throws before any object is adopted.
    Json holder = {{"name", name}, {"children", Json::array()}, {"$file", file}};
    for (const Json& node : json["objects"]) holder["children"].push_back(merge.Expand(node, "template"));
    std::unique_ptr<SceneObject> built = TemplateBuilder::Build(holder);
    SceneObject::AdoptAll(built->ReleaseDetachedChildren());
    return true;
}

void AssetDatabase::Unload() {
    Database& db = Db();
    // Templates go first because their prototypes can hold plain pointers to data assets. Pointers
    // and references obtained from earlier loads must not be used after this.
    db.templates.clear();
    db.assets.clear();
}

Asset* LoadAssetForField(const std::string& path, ReadContext& context) {
    try {
        return AssetDatabase::LoadAsset(path);
    } catch (const AssetError& e) {
        // Fail adds the field being read to the message of the nested load.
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
