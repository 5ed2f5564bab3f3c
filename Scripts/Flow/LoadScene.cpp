/*
 * Started launches a routine that polls the scene load once a frame and copies its progress to the
 * bar.
 */
#include "Scripts/Flow/LoadScene.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Graphic.h"

void LoadScene::Started() { engine::StartRoutine(this, LoadSceneAsync()); }

engine::Routine LoadScene::LoadSceneAsync() {
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(MainScene);
    // The loop ends without a last write, so the bar keeps the progress of the frame before.
    while (!load->isDone()) {
        barFill->SetFillAmount(load->progress());
        co_yield engine::WaitFrame();
    }
}

void LoadScene::Fields(engine::FieldList<LoadScene>& f) { f("barFill", &LoadScene::barFill); }
