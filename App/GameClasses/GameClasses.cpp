#include "App/GameClasses/GameClasses.h"

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Engine/Animation/AnimationClasses.h"
#include "Engine/Navigation/NavigationClasses.h"
#include "Engine/Physics/PhysicsClasses.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Taps/TapClasses.h"
#include "Engine/UI/UIClasses.h"
#include "Runner/Runtime/RunnerClasses.h"
#include "Scripts/ScriptClasses.h"
#include "Test/Sample/UI/SampleUIClasses.h"

namespace kolvane {

void RegisterGameClasses() {
    engine::RegisterAnimationClasses();
    engine::RegisterNavigationClasses();
    engine::RegisterPhysicsClasses();
    engine::RegisterRenderClasses();
    engine::RegisterTapClasses();
    engine::RegisterUIClasses();
    Quarn::Base::RegisterBaseRuntimeClasses();
    Quarn::Base::RegisterBaseUIClasses();
    Quarn::Runner::RegisterRunnerClasses();
    Quarn::Kolvane::RegisterScriptClasses();
    Quarn::Base::Test::Samples::UI::RegisterSampleUIClasses();
}

}  // namespace kolvane
