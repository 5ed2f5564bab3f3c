// The game's designer data against the program as the executable links it: every class a file under
// Assets/ names is registered as what the file uses it for, and every file loads.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/GameClasses/GameClasses.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// How the database reads a file: a data asset names its class at the top, a scene lists its objects,
// anything else is a template.
enum class Kind { DataAsset, Scene, Template };

struct DataFile {
    std::string path;  // below the asset root, without extension: "Levels/Level_01"
    Kind kind;
    Json json;
};

struct NamedClass {
    std::string name;
    bool isComponent;
    std::string file;
};

std::vector<DataFile> ReadDataFiles(const fs::path& root) {
    std::vector<DataFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        Json json = Json::parse(in, nullptr, true, true);
        const Kind kind = json.contains("type") ? Kind::DataAsset : json.contains("objects") ? Kind::Scene : Kind::Template;
        std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        files.push_back({std::move(path), kind, std::move(json)});
    }
    return files;
}

// The component classes of a node and of every node below it.
void CollectComponents(const Json& node, const std::string& file, std::vector<NamedClass>& out) {
    if (!node.is_object()) return;
    if (node.contains("components"))
        for (const Json& component : node["components"]) out.push_back({component.value("type", ""), true, file});
    for (const char* nodes : {"children", "objects"})
        if (node.contains(nodes))
            for (const Json& child : node[nodes]) CollectComponents(child, file, out);
}

// Every class name that the loader resolves in the files.
std::vector<NamedClass> NamedClasses(const std::vector<DataFile>& files) {
    std::vector<NamedClass> named;
    for (const DataFile& f : files) {
        if (f.kind == Kind::DataAsset)
            named.push_back({f.json["type"].get<std::string>(), false, f.path});
        else
            CollectComponents(f.json, f.path, named);
    }
    return named;
}

class GameData : public testing_support::EngineTest {
protected:
    static void SetUpTestSuite() { kolvane::RegisterGameClasses(); }
    void SetUp() override {
        EngineTest::SetUp();
        files = ReadDataFiles(engine::AssetDatabase::Root());
    }
    std::vector<DataFile> files;
};

TEST_F(GameData, EveryClassTheDataNamesIsRegisteredAsWhatTheDataUsesItFor) {
    const std::vector<NamedClass> named = NamedClasses(files);
    std::set<std::string> names;
    std::set<std::string> unknown;
    for (const NamedClass& c : named) {
        names.insert(c.name);
        const engine::ClassInfo* info = engine::ClassRegistry::Global().Find(c.name);
        if (!info || info->isComponent != c.isComponent)
            unknown.insert("Assets/" + c.file + ".json: " + (c.isComponent ? "component " : "data asset ") + c.name);
    }
    for (const std::string& u : unknown) ADD_FAILURE() << "a class the program cannot make: " << u;
    // The walk reaches the data asset classes and the components of templates and of scenes.
    for (const char* expected : {"Quarn.Base.Runtime.Currency", "Quarn.Kolvane.Tile", "engine.Camera"})
        EXPECT_TRUE(names.contains(expected)) << expected;
}

TEST_F(GameData, EveryAssetTemplateAndSceneLoadsWithoutAnError) {
    engine::LogCapture log;
    for (const DataFile& f : files) {
        SCOPED_TRACE(f.path);
        switch (f.kind) {
            case Kind::DataAsset:
                EXPECT_NO_THROW(engine::AssetDatabase::LoadAsset(f.path));
                break;
            case Kind::Template:
                EXPECT_NO_THROW(engine::AssetDatabase::LoadTemplate(f.path).Prototype());
                break;
            case Kind::Scene:
                EXPECT_NO_THROW(EXPECT_TRUE(engine::AssetDatabase::BuildScene(fs::path(f.path).filename().string())));
                break;
        }
    }
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
