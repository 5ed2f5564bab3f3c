/*
 * Shows that delegates compare by target and method, and that an event built on them calls its
 * listeners in the order they were added, coping with removals during a call and with destroyed
 * targets. The tests bind methods of a small component that stores the values it receives, so what
 * reached whom is read back after Invoke. Removal relies on that equality: a newly made binding of
 * the same pair is enough to take a listener off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {
class Listener : public Component {
public:
    std::vector<int> heard;
    Event<int>* event = nullptr;
    Listener* removeOther = nullptr;
    void OnValue(int v) { heard.push_back(v); }
    void RemoveItself(int v) {
        heard.push_back(v);
        // The event is in the middle of Invoke here, so this removes the very listener being
        // called, and the next line one whose turn is still to come.
        event->RemoveListener(Bind(this, &Listener::RemoveItself));
        if (removeOther) event->RemoveListener(Bind(removeOther, &Listener::OnValue));
    }
    // Has the signature of OnValue, so two bindings to one object can differ in the method alone.
    void Other(int) {}
};

class Delegates : public testing_support::EngineTest {};
}  // namespace

TEST_F(Delegates, BindingsOfTheSamePairAreEqual) {
    auto* a = SceneObject::Create("a")->AddComponent<Listener>();
    auto* b = SceneObject::Create("b")->AddComponent<Listener>();
    EXPECT_EQ(Bind(a, &Listener::OnValue), Bind(a, &Listener::OnValue));
    EXPECT_FALSE(Bind(a, &Listener::OnValue) == Bind(b, &Listener::OnValue));
    EXPECT_FALSE(Bind(a, &Listener::OnValue) == Bind(a, &Listener::Other));
    auto f = Delegate<void(int)>::Function([](int) {});
    EXPECT_EQ(f, f);
    // Two function delegates made separately are unequal even with identical bodies; f above
    // equals itself.
    EXPECT_FALSE(f == Delegate<void(int)>::Function([](int) {}));
}

TEST_F(Delegates, EventCallsInOrderAndSurvivesRemovalDuringInvoke) {
    Event<int> event;
    auto* first = SceneObject::Create("1")->AddComponent<Listener>();
    auto* second = SceneObject::Create("2")->AddComponent<Listener>();
    auto* third = SceneObject::Create("3")->AddComponent<Listener>();
    first->event = &event;
    first->removeOther = second;
    event.AddListener(Bind(first, &Listener::RemoveItself));
    event.AddListener(Bind(second, &Listener::OnValue));
    event.AddListener(Bind(third, &Listener::OnValue));
    // On 1, first records it and removes itself and second, yet third is still reached. On 2 only
    // third is left, so it alone hears both values.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(first->heard, std::vector<int>{1});
    EXPECT_TRUE(second->heard.empty()) << "removed before its turn";
    EXPECT_EQ(third->heard, (std::vector<int>{1, 2}));
}

TEST_F(Delegates, DestroyedTargetIsNeverCalled) {
    Event<int> event;
    SceneObject* o = SceneObject::Create("o");
    event.AddListener(Bind(o->AddComponent<Listener>(), &Listener::OnValue));
    DestroyImmediate(o);
    event.Invoke(3);  // under the sanitizer a call would be a use after free
    // Read after Invoke, so this holds whether the dead listener is dropped on destruction or
    // during the call.
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(Delegates, RemovingRemovesEveryEqualListener) {
    Event<int> event;
    auto* a = SceneObject::Create("a")->AddComponent<Listener>();
    event.AddListener(Bind(a, &Listener::OnValue));
    event.AddListener(Bind(a, &Listener::OnValue));
    event.Invoke(1);
    EXPECT_EQ(a->heard.size(), 2u);
    event.RemoveListener(Bind(a, &Listener::OnValue));
    event.Invoke(2);
    EXPECT_EQ(a->heard.size(), 2u);
}
