/*
 * Checks an awaitable that waits for the first click on one of several buttons and answers with
 * its index. Await starts a flow on the chooser component, the test then clicks, cancels or
 * destroys something and steps frames, and the flow writes its ending into the chooser's log. The
 * listener counts of the buttons show whether the wait has given back its subscriptions. Flows
 * belong to the chooser and are dropped once it is destroyed.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/FirstClick.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// Owns the awaiting flows and records how they ended.
class Chooser final : public Component {
public:
    std::vector<std::string> log;
    // Stays -1 until a flow has ended.
    int resumedFrame = -1;

    // Turns each expected ending into one log line: an index, a cancellation, or the failure that
    // no button is left. The code after the await uses members of this component, which is why the
    // flow is started with the chooser as its owner.
    Task<> Choose(Task<int> choice) {
        try {
            const int picked = co_await std::move(choice);
            log.push_back("picked " + std::to_string(picked));
        } catch (const OperationCanceledError&) {
            log.push_back("canceled");
        } catch (const MissingReferenceError&) {
            log.push_back("no buttons");
        }
        resumedFrame = Time::frameCount();
    }

    // The completion source's own usage example, word for word.
    Task<> PickWithSource(Button* button) {
        engine::CompletionSource<int> pick;
        // The lambda holds a copy of the source, yet setting the result there ends the wait on the
        // original, so copies share one state. It has to be mutable because TrySetResult is called
        // on the captured copy.
        button->onClick().AddListener(engine::Delegate<void()>::Function([pick]() mutable { pick.TrySetResult(2); }));
        int choice = co_await pick;
        log.push_back("picked " + std::to_string(choice));
    }
};

class FirstClicks : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        chooser = SceneObject::Create("chooser")->AddComponent<Chooser>();
        for (int i = 0; i < 3; ++i) {
            // The offsets are -200, 0 and 200, so the 100 pixel wide buttons do not overlap and
            // option 2 lies 200 pixels right of the centre.
            buttons[i] = MakeButton("option" + std::to_string(i), {200.f * static_cast<float>(i - 1), 0.f});
            handles[i] = buttons[i];
        }
    }
    void Await(CancellationToken token = {}) { Forget(chooser, chooser->Choose(FirstClick(buttons, token))); }
    std::vector<std::size_t> ListenerCounts() const {
        std::vector<std::size_t> counts;
        // A destroyed button makes its handle false and counts as having no listeners.
        for (const Ref<Button>& b : handles) counts.push_back(b ? b->onClick().ListenerCount() : 0u);
        return counts;
    }
    bool NoListenersLeft() const { return ListenerCounts() == std::vector<std::size_t>(3, 0); }

    Chooser* chooser = nullptr;
    std::array<Button*, 3> buttons{};
    std::array<Ref<Button>, 3> handles;  // for looking at buttons that may have been destroyed
};

}  // namespace

TEST_F(FirstClicks, AnswersTheIndexOfTheClickedButtonAndLetsGoOfEveryButton) {
    // The same buttons serve all three rounds, so a listener left over from one round would show
    // up as a count of 2 in the next.
    for (int clicked = 0; clicked < 3; ++clicked) {
        chooser->log.clear();
        Await();
        Step();
        EXPECT_EQ(ListenerCounts(), std::vector<std::size_t>(3, 1)) << "one listener on each button while waiting";
        buttons[clicked]->OnClick();
        // The remainder wraps the index: after button 2 comes button 0.
        buttons[(clicked + 1) % 3]->OnClick();  // a later click in the same frame does not change the answer
        Step();
        EXPECT_EQ(chooser->log, (std::vector<std::string>{"picked " + std::to_string(clicked)})) << clicked;
        EXPECT_TRUE(NoListenersLeft()) << clicked;
    }
}

TEST_F(FirstClicks, APointerClickOnAnOptionEndsTheWaitInThatFrame) {
    Await();
    Step(2);
    // The place of option 2, as laid out in SetUp.
    Input::MovePointer(ui_test::kCentre + glm::vec2(200.f, 0.f));
    Input::PressButton(0);
    Step();
    Input::ReleaseButton(0);
    Step();
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"picked 2"}));
    EXPECT_LE(chooser->resumedFrame, Time::frameCount());
    EXPECT_GE(chooser->resumedFrame, Time::frameCount() - 1) << "answered within a frame of the click";
}

TEST_F(FirstClicks, ACancelledWaitEndsWithACancellationAndLetsGoOfEveryButton) {
    CancellationSource cancel;
    Await(cancel.Token());
    Step();
    cancel.Cancel();
    Step();
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"canceled"}));
    EXPECT_TRUE(NoListenersLeft());
    buttons[0]->OnClick();
    Step();
    EXPECT_EQ(chooser->log.size(), 1u) << "a click after the cancellation answers nothing";
}

TEST_F(FirstClicks, AButtonDestroyedDuringTheWaitIsSkippedAndTheOthersStillAnswer) {
    Await();
    Step();
    Destroy(&buttons[1]->gameObject());
    Step();
    buttons[2]->OnClick();
    Step();
    // The answer is the index in the list as it was given. With button 1 gone, button 2 is still 2
    // and does not move up to 1.
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"picked 2"}));
    EXPECT_TRUE(NoListenersLeft());
}

TEST_F(FirstClicks, TheWaitFailsInsteadOfHangingWhenNoButtonIsLeft) {
    Await();
    Step();
    for (Button* b : buttons) Destroy(&b->gameObject());
    // The objects go at the end of the first frame, and the second gives the wait time to notice
    // that nothing is left.
    Step(2);
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"no buttons"}));

    chooser->log.clear();
    Forget(chooser, chooser->Choose(FirstClick({})));
    // No step comes between the start and this check, so an empty list has to fail while the flow
    // is being started.
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"no buttons"})) << "nothing to click: fails at once";
}

TEST_F(FirstClicks, TheButtonListIsCopiedWhenTheWaitIsMadeAndFreedWhenItsFlowIsDropped) {
    Task<int> choice;
    {
        // The vector ends with this block, before the task is awaited. The task must hold its own
        // copy of the pointers; the buttons themselves live on.
        const std::vector<Button*> temporary(buttons.begin(), buttons.end());
        choice = FirstClick(temporary);
    }
    Forget(chooser, chooser->Choose(std::move(choice)));
    // Clicked without a step in between: the listeners have to be in place as soon as the flow has
    // started.
    buttons[1]->OnClick();
    Step();
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"picked 1"}));

    Await();
    Step();
    Destroy(&chooser->gameObject());
    Step(2);  // destroyed at the end of the first frame, its flow dropped in the next
    EXPECT_TRUE(NoListenersLeft()) << "the dropped flow unsubscribed";
    buttons[0]->OnClick();  // its listener is gone, so nothing touches the freed flow
    Step();
}

TEST_F(FirstClicks, TheCompletionSourceUsageExampleWorksAsWritten) {
    Forget(chooser, chooser->PickWithSource(buttons[0]));
    Step();
    buttons[0]->OnClick();
    Step();
    // The 2 is the fixed result that the listener sets, not the index of the button, which is 0.
    EXPECT_EQ(chooser->log, (std::vector<std::string>{"picked 2"}));
}
