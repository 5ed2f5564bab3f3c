// The runtime's table of systems: phases walk the slots in order, whenever the systems were made.
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
std::vector<SystemSlot> ran;

// A stand-in for the engine's system of slot S: records its after-Tick phase and runs `then` once.
template <SystemSlot S>
class Probe final : public System {
public:
    static constexpr SystemSlot kSlot = S;
    void AfterTick() override {
        ran.push_back(S);
        // `then` is emptied before the callback runs, so later frames do not repeat it. The slot
        // was recorded first, so a system made by the callback can only appear after its maker.
        if (then) std::exchange(then, nullptr)();
    }
    std::function<void()> then;
};

class Impostor final : public System {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Tweens;
};

class SystemTable : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ran.clear();
    }
};

TEST_F(SystemTable, APhaseRunsTheSystemsInSlotOrderWhateverOrderTheyWereMadeIn) {
    // The first request makes the system, so these lines create the three in the reverse of their
    // slot order.
    Runtime::GetSystem<Probe<SystemSlot::CameraBrains>>();
    Runtime::GetSystem<Probe<SystemSlot::Tweens>>();
    Runtime::GetSystem<Probe<SystemSlot::Tasks>>();
    Step();
    EXPECT_EQ(ran, (std::vector{SystemSlot::Tasks, SystemSlot::Tweens, SystemSlot::CameraBrains}));
}

TEST_F(SystemTable, ASystemMadeDuringAPhaseRunsNoOtherTwiceAndJoinsAsIfItHadBeenThere) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<SystemSlot> firstFrame;
    };
    // Both callbacks run while Tweens is being visited. The walk has already passed the slot of
    // Tasks, which waits for the next frame; CameraBrains still lies ahead and runs in this one.
    const std::vector<Case> cases = {
        {"earlier slot", [] { Runtime::GetSystem<Probe<SystemSlot::Tasks>>(); }, {SystemSlot::Tweens}},
        {"later slot", [] { Runtime::GetSystem<Probe<SystemSlot::CameraBrains>>(); },
         {SystemSlot::Tweens, SystemSlot::CameraBrains}},
    };
    for (const Case& c : cases) {
        // Without the reset, the system made by the first case would still run in the second.
        Runtime::Reset();
        ran.clear();
        Runtime::GetSystem<Probe<SystemSlot::Tweens>>().then = c.make;
        Step();
        EXPECT_EQ(ran, c.firstFrame) << c.name;
        ran.clear();
        Step();
        EXPECT_EQ(ran.size(), 2u) << c.name << ": from the next frame both run, once each";
    }
}

TEST_F(SystemTable, TwoClassesCannotFillOneSlot) {
    Runtime::GetSystem<Probe<SystemSlot::Tweens>>();
    // Probe already fills the slot, and handing it out as an Impostor would give a reference of
    // the wrong type.
    EXPECT_THROW(Runtime::GetSystem<Impostor>(), std::logic_error);
}

}  // namespace
