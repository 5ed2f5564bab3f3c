#include "App/GameClasses/GameClasses.h"

#include "Runner/Runtime/RunnerClasses.h"
#include "Scripts/ScriptClasses.h"
#include "Test/Sample/UI/SampleUIClasses.h"

namespace kolvane {

void RegisterGameClasses() {
    // The game's logic registers the engine and framework libraries it stands on first.
    Quarn::Runner::RegisterRunnerClasses();
    Quarn::Kolvane::RegisterScriptClasses();
    Quarn::Base::Test::Samples::UI::RegisterSampleUIClasses();
}

}  // namespace kolvane
