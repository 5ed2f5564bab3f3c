// The engine core's hot paths: one frame over many components (ticking, or with no per-frame hook),
// instantiating a template and copying a live tree.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/ObjectCopy.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace {
class Spinner : public engine::Component {
public:
    float speed = 1.f;
    static void Fields(engine::FieldList<Spinner>& f) { f("speed", &Spinner::speed); }

protected:
    void Tick() override { angle += speed; }

private:
    float angle = 0.f;
};

// Overrides no per-frame hook: it should cost a frame nothing.
class Marker : public engine::Component {};
}  // namespace

namespace {
template <class C>
void StepOverObjects(benchmark::State& state) {
    engine::Runtime::Reset();
    for (int i = 0; i < state.range(0); ++i) engine::SceneObject::Create("o")->AddComponent<C>();
    engine::Runtime::Step(1.f / 60.f);
    for (auto _ : state) engine::Runtime::Step(1.f / 60.f);
    state.SetComplexityN(state.range(0));
    engine::Runtime::Reset();
}
BENCHMARK_TEMPLATE(StepOverObjects, Spinner)->Arg(1000)->Arg(4000)->Complexity();
BENCHMARK_TEMPLATE(StepOverObjects, Marker)->Arg(1000)->Arg(4000)->Complexity();

// A template of 300 objects: 20 rows of 15, each with a component, in a temporary asset folder
// that lives as long as the board.
class BoardTemplate {
public:
    BoardTemplate() {
        std::filesystem::create_directories(root_);
        {
            std::ofstream out(root_ / "Board.json");
            out << R"({"name": "Board", "children": [)";
            for (int row = 0; row < 20; ++row) {
                out << (row ? "," : "") << R"({"name": "Row)" << row << R"(", "children": [)";
                for (int i = 0; i < 14; ++i)
                    out << (i ? "," : "") << R"({"name": "T)" << i << R"(", "position": [1, 0, 2],
                            "components": [{"type": "Spinner", "speed": 2}]})";
                out << "]}";
            }
            out << "]}";
        }
        engine::Runtime::Reset();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, Spinner);
        engine::AssetDatabase::SetRoot(root_);
    }
    ~BoardTemplate() {
        engine::Runtime::Reset();
        std::filesystem::remove_all(root_);
    }
    const engine::TemplateAsset& board() const { return engine::AssetDatabase::LoadTemplate("Board"); }

private:
    std::filesystem::path root_ = std::filesystem::temp_directory_path() / "kolvane-bench-assets";
};

void InstantiateTemplate(benchmark::State& state) {
    const BoardTemplate assets;
    const engine::TemplateAsset& board = assets.board();
    for (auto _ : state) {
        engine::SceneObject* instance = engine::Instantiate(board);
        benchmark::DoNotOptimize(instance);
        engine::DestroyImmediate(instance);
    }
}
BENCHMARK(InstantiateTemplate);

// The same tree copied from a live instance of it: compare with InstantiateTemplate.
void CopyLiveTree(benchmark::State& state) {
    const BoardTemplate assets;
    const engine::SceneObject* original = engine::Instantiate(assets.board());
    for (auto _ : state) {
        engine::SceneObject* copy = engine::Instantiate(*original);
        benchmark::DoNotOptimize(copy);
        engine::DestroyImmediate(copy);
    }
}
BENCHMARK(CopyLiveTree);
}  // namespace
