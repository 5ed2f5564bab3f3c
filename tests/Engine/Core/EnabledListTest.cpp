// The runtime's lists of enabled components: order, changes during a walk, reset.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/EnabledList.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

// Keeps itself on its kind's list while enabled.
class Listed : public Component {
protected:
    // The list knows only what these two hooks tell it, so Add and Remove have to stay paired for
    // an enabled component to be listed once and a disabled one not at all.
    void Enabled() override { EnabledList<Listed>::Add(*this); }
    void Disabled() override { EnabledList<Listed>::Remove(*this); }
};

Listed* AddListed(const std::string& name) { return SceneObject::Create(name)->AddComponent<Listed>(); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (Listed* l : EnabledList<Listed>::Items()) names.push_back(l->gameObject().name());
    return names;
}

class EnabledLists : public testing_support::EngineTest {};

TEST_F(EnabledLists, AWalkSkipsWhatItsVisitsDisableOrDestroyAndLeavesWhatTheyEnableToTheNextWalk) {
    Listed* a = AddListed("a");
    Listed* b = AddListed("b");
    Listed* c = AddListed("c");
    AddListed("d");
    std::vector<std::string> visited, nested;
    // During the visit to a, b is disabled, c's object is destroyed and e is enabled. This outer
    // walk then goes straight on to d and ends without e, while the nested walk, begun after those
    // changes, sees a, d and e.
    EnabledList<Listed>::ForEach([&](Listed& l) {
        visited.push_back(l.gameObject().name());
        // Only the visit to a makes changes. On the visit to d, c is already gone and must not be
        // touched again.
        if (&l != a) return;
        b->SetEnabled(false);
        DestroyImmediate(&c->gameObject());
        AddListed("e");
        EnabledList<Listed>::ForEach([&](Listed& inner) { nested.push_back(inner.gameObject().name()); });
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(nested, (std::vector<std::string>{"a", "d", "e"}));
    // Enabling again appends, so b comes back behind e and not in its old second place.
    b->SetEnabled(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "d", "e", "b"})) << "in the order they were enabled";
    EXPECT_EQ(EnabledList<Listed>::Count(), 4u);
}

TEST_F(EnabledLists, ResetEmptiesTheListsEvenOfWhatNoHookTookOff) {
    // Listed by hand on an object in no scene: no Disabled hook will ever take it off.
    std::unique_ptr<SceneObject> detached = SceneObject::CreateDetached("detached");
    EnabledList<Listed>::Add(*detached->AddComponent<Listed>());
    AddListed("live");
    ASSERT_EQ(EnabledList<Listed>::Count(), 2u);
    Runtime::Reset();
    EXPECT_EQ(EnabledList<Listed>::Count(), 0u);
}

}  // namespace
