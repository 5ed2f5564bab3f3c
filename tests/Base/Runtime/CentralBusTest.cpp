/*
 * Pins down the order in which the bus delivers events, and what happens when a handler raises,
 * subscribes, unsubscribes, throws or destroys an object in the middle of a delivery. Each
 * listener adds an entry such as "A:ping1" to the shared list of calls and then runs its optional
 * action, so one comparison shows who ran, in which order and with which value. The list is
 * global, and the fixture empties it before each test.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Runtime/CameraEvents.h"
#include "Base/Runtime/CentralBus.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using Quarn::Events::CameraTransitionEvent;
using Quarn::Events::CentralBus;
using Quarn::Events::IEvent;

namespace {

struct Ping : IEvent {
    int value = 0;
};
struct Pong : IEvent {
    int value = 0;
};

std::vector<std::string> calls;

// A subscriber whose handlers record their calls and then run an optional action.
class Listener {
public:
    explicit Listener(std::string name) : name(std::move(name)) {}

    void OnPing(Ping& e) {
        // Recorded before the action runs, so whatever the action sets off comes later in the
        // list.
        calls.push_back(name + ":ping" + std::to_string(e.value));
        if (onPing) onPing(e);
    }
    void OnPong(Pong& e) {
        calls.push_back(name + ":pong" + std::to_string(e.value));
        if (onPong) onPong(e);
    }
    void SubscribePing(float priority = 0.f) { CentralBus::Subscribe<Ping>(engine::Bind(this, &Listener::OnPing), priority); }
    void UnsubscribePing(float priority = 0.f) {
        // This is a new binding, not the one that was subscribed, so the bus has to match handlers
        // by target and method.
        CentralBus::Unsubscribe<Ping>(engine::Bind(this, &Listener::OnPing), priority);
    }
    void SubscribePong() { CentralBus::Subscribe<Pong>(engine::Bind(this, &Listener::OnPong)); }

    std::string name;
    std::function<void(Ping&)> onPing;
    std::function<void(Pong&)> onPong;
};

// A component subscriber, for handlers whose target is destroyed.
class PingComponent : public engine::Component {
public:
    void OnPing(Ping&) { calls.push_back("component"); }
};

class CentralBusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    Listener a{"A"}, b{"B"}, c{"C"}, d{"D"};
};

// The event is a local that is gone on return. A Raise made inside a handler returns before its
// event is delivered, so the bus needs a copy of its own.
void Raise(int value) {
    Ping ping;
    ping.value = value;
    CentralBus::Raise(ping);
}

TEST_F(CentralBusTest, EqualPrioritiesRunInSubscriptionOrderAndAHigherOneFirst) {
    a.SubscribePing();
    b.SubscribePing();
    c.SubscribePing();
    // Subscribed last, yet first to run, because 1 is above the default priority of 0.
    d.SubscribePing(1.f);
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"D:ping1", "A:ping1", "B:ping1", "C:ping1"}));
}

TEST_F(CentralBusTest, HandlersShareOneCopyAndNeverChangeTheRaisersRecord) {
    // B then sees 7 in the shared copy, while the raiser's own event keeps 1.
    a.onPing = [](Ping& e) { e.value = 7; };
    a.SubscribePing();
    b.SubscribePing();
    Ping ping;
    ping.value = 1;
    CentralBus::Raise(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping7"}));
    EXPECT_EQ(ping.value, 1);
}

TEST_F(CentralBusTest, RecordsRaisedDuringADeliveryWaitForItAndComeOldestFirst) {
    a.onPing = [](Ping& e) {
        if (e.value != 1) return;
        Pong first;
        first.value = 1;
        CentralBus::Raise(first);
        Pong second;
        second.value = 2;
        CentralBus::Raise(second);
        // Comes before both pongs in the list, which shows that a nested Raise only queues and
        // returns.
        calls.push_back("A:raised");
    };
    a.SubscribePing();
    b.SubscribePing();
    c.SubscribePong();
    Raise(1);
    // B still gets the ping that was under way before C gets the first pong.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "A:raised", "B:ping1", "C:pong1", "C:pong2"}))
        << "every queued record is delivered before the outer Raise returns";
}

TEST_F(CentralBusTest, RaisingTheSameTypeAgainDeliversAfterTheFirstDelivery) {
    a.onPing = [](Ping& e) {
        // The check on the value ends the chain after one more ping. Immediate delivery would have
        // put "A:ping2" ahead of "B:ping1".
        if (e.value == 1) Raise(2);
    };
    a.SubscribePing();
    b.SubscribePing();
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "A:ping2", "B:ping2"}));
}

TEST_F(CentralBusTest, RecordsRaisedWhileTheQueueDrainsJoinItsEnd) {
    a.onPing = [](Ping& e) {
        if (e.value != 1) return;
        Pong pong;
        pong.value = 1;
        CentralBus::Raise(pong);
        Raise(2);
    };
    c.onPong = [](Pong& e) {
        // At this point ping 2 is already waiting, so ping 3 goes behind it: the queue runs pong
        // 1, ping 2, ping 3.
        if (e.value == 1) Raise(3);
    };
    a.SubscribePing();
    c.SubscribePong();
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "C:pong1", "A:ping2", "A:ping3"}));
}

TEST_F(CentralBusTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    a.onPing = [](Ping&) { throw std::runtime_error("handler broke"); };
    a.SubscribePing();
    b.SubscribePing();
    Raise(1);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "A:ping2", "B:ping2"})) << "it stays subscribed";
    // One entry for each Raise: the exception is caught around the single handler and does not end
    // its subscription.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "handler broke"), 2);
}

TEST_F(CentralBusTest, AHandlerRemovingItselfRunsOnceAndTheNextStillRuns) {
    // Once A is gone, B moves from place 1 to place 0. A walk that simply went on to place 1 would
    // miss it.
    a.onPing = [this](Ping&) { a.UnsubscribePing(); };
    a.SubscribePing();
    b.SubscribePing();
    Raise(1);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "B:ping2"}));
}

TEST_F(CentralBusTest, AHandlerRemovedBeforeItsTurnIsNotCalledAndNoneRunsTwice) {
    // The removal takes effect within the delivery under way: C moves up into B's place and runs
    // once.
    a.onPing = [this](Ping&) { b.UnsubscribePing(); };
    a.SubscribePing();
    b.SubscribePing();
    c.SubscribePing();
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "C:ping1"}));
}

TEST_F(CentralBusTest, RemovingAnEarlierHandlerDuringADeliverySkipsNobody) {
    // B runs at place 1 and removes A at place 0, so C slides from 2 to 1. The walk has to follow
    // that shift or C would be left out.
    b.onPing = [this](Ping&) { a.UnsubscribePing(); };
    a.SubscribePing();
    b.SubscribePing();
    c.SubscribePing();
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "C:ping1"}));
}

TEST_F(CentralBusTest, SubscribingDuringADeliveryCallsTheNewHandlerWhenItsPlaceIsLater) {
    a.onPing = [this](Ping& e) {
        // With equal priority C goes behind B, a place the walk has not reached yet, so it still
        // receives this same ping.
        if (e.value == 1) c.SubscribePing();
    };
    a.SubscribePing();
    b.SubscribePing();
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "C:ping1"}));
}

TEST_F(CentralBusTest, SubscribingAheadOfTheRunningHandlerWaitsForTheNextDelivery) {
    b.onPing = [this](Ping& e) {
        // Priority 5 puts D at place 0 and moves A, B and C one place back. The walk has passed
        // D's place, and it has to go on at C without running B a second time.
        if (e.value == 1) d.SubscribePing(5.f);
    };
    a.SubscribePing();
    b.SubscribePing();
    c.SubscribePing();
    Raise(1);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "C:ping1", "D:ping2", "A:ping2", "B:ping2", "C:ping2"}));
}

TEST_F(CentralBusTest, ADuplicateRunsTwiceAndOneUnsubscribeWithAnyPriorityRemovesBoth) {
    a.SubscribePing();
    a.SubscribePing(2.f);
    Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "A:ping1"}));
    calls.clear();
    // Priority 3 matches neither subscription, made with 0 and 2, yet both go: the priority plays
    // no part in finding the handler.
    a.UnsubscribePing(3.f);
    Raise(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CentralBusTest, RaisingWithoutSubscribersAndRemovingAnAbsentHandlerDoNothing) {
    a.UnsubscribePing();
    Raise(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CentralBusTest, AHandlerOfADestroyedObjectIsDroppedAndNeverCalled) {
    engine::SceneObject* object = engine::SceneObject::Create("subscriber");
    auto* component = object->AddComponent<PingComponent>();
    CentralBus::Subscribe<Ping>(engine::Bind(component, &PingComponent::OnPing));
    a.SubscribePing();
    Raise(1);
    // Nothing unsubscribes the component, so the bus has to notice by itself that the handler's
    // target is gone.
    engine::DestroyImmediate(object);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"component", "A:ping1", "A:ping2"}));
}

TEST_F(CentralBusTest, AnObjectDestroyedDuringADeliveryIsNotCalledAfterwards) {
    engine::SceneObject* object = engine::SceneObject::Create("subscriber");
    auto* component = object->AddComponent<PingComponent>();
    a.onPing = [object](Ping& e) {
        // The pointer is no longer valid after the first ping, and the check on the value keeps
        // the second from using it again.
        if (e.value == 1) engine::DestroyImmediate(object);
    };
    a.SubscribePing();
    // Subscribed between A and B, so the component is destroyed just before its turn, and B must
    // still get its own.
    CentralBus::Subscribe<Ping>(engine::Bind(component, &PingComponent::OnPing));
    b.SubscribePing();
    Raise(1);
    Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping1", "B:ping1", "A:ping2", "B:ping2"}));
}

TEST_F(CentralBusTest, ARuntimeResetDropsEverySubscription) {
    a.SubscribePing();
    // The listener itself lives on; only its subscription is gone.
    engine::Runtime::Reset();
    Raise(1);
    EXPECT_TRUE(calls.empty());
}

class CameraListener {
public:
    void OnCamera(CameraTransitionEvent& e) { seen.push_back(e.camera + (e.transition == CameraTransitionEvent::Transition::Cut ? "/cut" : "/blend")); }
    std::vector<std::string> seen;
};

TEST_F(CentralBusTest, CameraTransitionsBlendUnlessToldToCut) {
    CameraListener listener;
    CentralBus::Subscribe<CameraTransitionEvent>(engine::Bind(&listener, &CameraListener::OnCamera));
    // No transition is given here, so the constructor's default applies; the next event asks for a
    // cut.
    CentralBus::Raise(CameraTransitionEvent("FightCam"));
    CentralBus::Raise(CameraTransitionEvent("IngameCam", CameraTransitionEvent::Transition::Cut));
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"FightCam/blend", "IngameCam/cut"}));
    EXPECT_EQ(static_cast<int>(CameraTransitionEvent::Transition::Blend), 0);
    EXPECT_EQ(static_cast<int>(CameraTransitionEvent::Transition::Cut), 1);
}

}  // namespace
