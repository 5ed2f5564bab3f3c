// The debug manager for play-tests and screen recordings, one for the whole run: Space switches
// the game speed between normal and 1.6 times (from any slower speed to 1.6), N rebuilds the
// navigation surface of the level in play, D shows the download-now overlay. Keys pressed in the
// same frame act in that order.
#pragma once
#include "Base/Runtime/Singleton.h"
#include "Scripts/Test/TestVariables.h"

namespace engine {
template <class T>
class FieldList;
}

namespace Test {

class TestManager final : public Quarn::Base::Singleton<TestManager> {
public:
    static constexpr float FastTimeScale = 1.6f;

    // The test settings that Init attached; nullptr before.
    Quarn::Kolvane::Test::TestVariables* Variables() const { return testVariables; }

    // Run once by the engine after the first scene has loaded: loads the "TestSetup" resource and
    // attaches it to the debug manager of that scene; without one the singleton lookup logs its
    // error and the settings are not kept.
    static void Init();

    static void Fields(engine::FieldList<TestManager>& f);

protected:
    void Tick() override;

private:
    Quarn::Kolvane::Test::TestVariables* testVariables = nullptr;
};

}  // namespace Test
