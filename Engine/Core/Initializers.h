// Load-time initialisers: functions run at a stage of start-up, registered from static storage.
//   ENGINE_ON_LOAD(engine::LoadStage::AfterSceneLoad, &MyInit);
#pragma once

namespace engine {

enum class LoadStage {
    Earliest,         // when the runtime starts, before anything else
    BeforeSceneLoad,  // right before the first scene loads
    AfterSceneLoad,   // right after the first scene has loaded and woken
};

struct OnLoadRegistration {
    OnLoadRegistration(LoadStage stage, void (*function)());
};

void RunInitializers(LoadStage stage);

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_ON_LOAD(stage, function) \
    static const ::engine::OnLoadRegistration ENGINE_CONCAT(engineOnLoad_, __LINE__){stage, function}
