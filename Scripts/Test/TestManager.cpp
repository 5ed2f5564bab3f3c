/*
 * Polls the debug keys on each Tick and hands a press to a small helper that acts on what the
 * scene holds at that moment. Init runs separately, through the load hook at the end, and only
 * stores the settings; no key helper reads them.
 */
#include "Scripts/Test/TestManager.h"

#include <vector>

#include "Base/Runtime/UI/UIManager.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Initializers.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Scripts/Board/Level.h"
#include "Scripts/UI/DownloadNowOverlay.h"

namespace Test {
namespace {
void SwitchGameSpeed() {
    // Testing against 1 needs no exact float match with 1.6: a speed of 3 goes back to 1, while
    // 0.5 goes to 1.6.
    engine::Time::SetTimeScale(engine::Time::timeScale() > 1.f ? 1.f : TestManager::FastTimeScale);
}

void RebuildLevelNavmesh() {
    const std::vector<Quarn::Kolvane::Level*> levels = engine::SceneManager::FindObjectsOfType<Quarn::Kolvane::Level>();
    // With several levels in the scene only the first one found is rebuilt; with none the key does
    // nothing.
    if (!levels.empty()) levels.front()->RebuildNavmesh();
}

void ShowDownloadNow() {
    if (auto* ui = Quarn::Base::Runtime::UI::UIManager::Instance())
        ui->ShowOverlay<Quarn::Kolvane::UI::DownloadNowOverlay>();
}
}  // namespace

void TestManager::Init() {
    TestManager* instance = Instance();
    auto* settings = engine::Resources::Load<Quarn::Kolvane::Test::TestVariables>("TestSetup");
    if (instance) instance->testVariables = settings;
}

void TestManager::Tick() {
    if (engine::Input::GetKeyDown(engine::Key::Space)) SwitchGameSpeed();
    if (engine::Input::GetKeyDown(engine::Key::N)) RebuildLevelNavmesh();
    if (engine::Input::GetKeyDown(engine::Key::D)) ShowDownloadNow();
}

void TestManager::Fields(engine::FieldList<TestManager>&) {}

}  // namespace Test

ENGINE_ON_LOAD(engine::LoadStage::AfterSceneLoad, &Test::TestManager::Init);
