// The engine core's hot paths: one frame over many components (ticking, or with no per-frame hook),
// instantiating a template and copying a live tree.
#include <benchmark/benchmark.h>

#include <sstream>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/ObjectCopy.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/TempAssets.h"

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
        std::ostringstream board;
        board << R"({"name": "Board", "children": [)";
        for (int row = 0; row < 20; ++row) {
            board << (row ? "," : "") << R"({"name": "Row)" << row << R"(", "children": [)";
            for (int i = 0; i < 14; ++i)
                board << (i ? "," : "") << R"({"name": "T)" << i << R"(", "position": [1, 0, 2],
                          "components": [{"type": "Spinner", "speed": 2}]})";
            board << "]}";
        }
        board << "]}";
        engine::Runtime::Reset();
        engine::ClassRegistry& registry = engine::ClassRegistry::Global();
        ENGINE_COMPONENT(registry, Spinner);
        assets_.Write("Board", board.str());
    }
    ~BoardTemplate() { engine::Runtime::Reset(); }
    const engine::TemplateAsset& board() const { return engine::AssetDatabase::LoadTemplate("Board"); }

private:
    testing_support::TempAssets assets_;
};

// Builds a copy with `make` again and again; teardown is left out of the timing.
template <class Make>
void TimeBuilds(benchmark::State& state, Make make) {
    for (auto _ : state) {
        engine::SceneObject* instance = make();
        benchmark::DoNotOptimize(instance);
        state.PauseTiming();
        engine::DestroyImmediate(instance);
        state.ResumeTiming();
    }
}

void InstantiateTemplate(benchmark::State& state) {
    const BoardTemplate assets;
    const engine::TemplateAsset& board = assets.board();
    TimeBuilds(state, [&] { return engine::Instantiate(board); });
}
BENCHMARK(InstantiateTemplate);

// The same tree copied from a live instance of it: compare with InstantiateTemplate.
void CopyLiveTree(benchmark::State& state) {
    const BoardTemplate assets;
    const engine::SceneObject* original = engine::Instantiate(assets.board());
    TimeBuilds(state, [&] { return engine::Instantiate(*original); });
}
BENCHMARK(CopyLiveTree);
}  // namespace
