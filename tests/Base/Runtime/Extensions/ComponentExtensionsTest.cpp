/*
 * Exercises component lookup, layer and transform helpers on small object trees built in each
 * test. Lookups start either from a component or from its object, and both entry points are held
 * to the same rules: report success as a bool, write the match through a reference, and write null
 * on failure. The tests differ in which objects a search may visit: ancestors, active descendants,
 * or direct children only. The transform tests then write layers and poses through a transform and
 * read them back from the objects.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/Extensions/ComponentExtensions.h"
#include "Base/Runtime/Extensions/SceneObjectExtensions.h"
#include "Base/Runtime/Extensions/TransformExtensions.h"
#include "Engine/Core/Math.h"
#include "tests/Support/EngineTest.h"

using namespace Quarn::Base;
using engine::SceneObject;

namespace {

// Two empty component types are enough to tell a match from a miss. Other mostly serves as the
// component a search starts from, so the starting object need not carry a Marker.
class Marker : public engine::Component {};
class Other : public engine::Component {};

class ComponentExtensionsTest : public testing_support::EngineTest {};

TEST_F(ComponentExtensionsTest, TryGetComponentInParentLooksAtItsOwnObjectFirst) {
    SceneObject* root = SceneObject::Create("root");
    Marker* rootMarker = root->AddComponent<Marker>();
    SceneObject* child = SceneObject::Create("child", root);
    Marker* own = child->AddComponent<Marker>();
    Other* probe = child->AddComponent<Other>();
    Marker* found = nullptr;
    // Both child and root carry a Marker, so returning the child's proves that the search begins
    // at the starting object, not at its parent.
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(*probe, found));
    EXPECT_EQ(found, own);

    SceneObject* grandchild = SceneObject::Create("grandchild", child);
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInParent(*grandchild, found));
    EXPECT_EQ(found, own) << "the nearest ancestor wins";
    Other* orphanProbe = SceneObject::Create("lone")->AddComponent<Other>();
    // found still points at the child's Marker here, so the null check below proves that a failed
    // search overwrites the old result.
    EXPECT_FALSE(ComponentExtensions::TryGetComponentInParent(*orphanProbe, found));
    EXPECT_EQ(found, nullptr);
    (void)rootMarker;
}

TEST_F(ComponentExtensionsTest, InactiveObjectsAreSkippedUnlessAsked) {
    SceneObject* root = SceneObject::Create("root");
    Other* probe = root->AddComponent<Other>();
    SceneObject* hidden = SceneObject::Create("hidden", root);
    Marker* marker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    Marker* found = nullptr;
    EXPECT_FALSE(ComponentExtensions::TryGetComponentInChildren(*probe, found));
    EXPECT_EQ(found, nullptr);
    // The extra true argument lets the search enter inactive objects; without it the hidden Marker
    // is not reported, from a component or from an object.
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(*probe, found, true));
    EXPECT_EQ(found, marker);
    EXPECT_FALSE(SceneObjectExtensions::TryGetComponentInChildren(*root, found));
}

TEST_F(ComponentExtensionsTest, DirectChildrenOnlyAndInChildOrder) {
    SceneObject* root = SceneObject::Create("root");
    Other* probe = root->AddComponent<Other>();
    // This Marker sits on the searched object itself and must not count as a child's.
    root->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<Marker>(*probe), nullptr) << "not its own object";
    EXPECT_TRUE(ComponentExtensions::GetComponentsInDirectChildren<Marker>(*probe).empty());

    SceneObject* plain = SceneObject::Create("plain", root);
    SceneObject* first = SceneObject::Create("first", root);
    Marker* firstMarker = first->AddComponent<Marker>();
    // A second Marker on the same child. The list expected below has one entry per child, its
    // first Marker, so this one must not appear.
    first->AddComponent<Marker>();
    SceneObject* second = SceneObject::Create("second", root);
    Marker* secondMarker = second->AddComponent<Marker>();
    // Unlike the searches through all descendants, the direct-children search still reports a
    // child that is inactive.
    second->SetActive(false);
    // A grandchild of root, one level too deep. Its parent has no Marker, so the first match has
    // to come from the next child.
    SceneObject::Create("deep", plain)->AddComponent<Marker>();

    EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<Marker>(*probe), firstMarker);
    EXPECT_EQ(ComponentExtensions::GetComponentsInDirectChildren<Marker>(*probe),
              (std::vector<Marker*>{firstMarker, secondMarker}));
}

TEST_F(ComponentExtensionsTest, HasComponentLayersAndAddOrGet) {
    SceneObject* object = SceneObject::Create("object");
    object->SetLayer(9);
    Other* other = object->AddComponent<Other>();
    EXPECT_FALSE(ComponentExtensions::HasComponent<Marker>(*other));
    Marker* added = SceneObjectExtensions::AddOrGetComponent<Marker>(*object);
    // The second call must return the existing Marker; adding another would give a different
    // pointer.
    EXPECT_EQ(SceneObjectExtensions::AddOrGetComponent<Marker>(*object), added);
    EXPECT_TRUE(SceneObjectExtensions::HasComponent<Marker>(*object));
    EXPECT_TRUE(ComponentExtensions::CompareLayer(*other, 9));
    EXPECT_FALSE(SceneObjectExtensions::CompareLayer(*object, 8));
}

TEST_F(ComponentExtensionsTest, LayersSpreadThroughTheWholeTreeInactiveIncluded) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    SceneObject* grandchild = SceneObject::Create("grandchild", child);
    // Deactivated before the call, so the layer has to reach both an inactive object and the
    // grandchild below it.
    child->SetActive(false);
    TransformExtensions::SetLayerRecursive(root->transform(), 4);
    for (SceneObject* o : {root, child, grandchild}) EXPECT_EQ(o->layer(), 4) << o->name();
}

TEST_F(ComponentExtensionsTest, PosesScaleAndTypedFind) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetPosition({5.f, 0.f, 0.f});
    SceneObject* mover = SceneObject::Create("mover", parent);
    SceneObject* target = SceneObject::Create("target");
    target->transform().SetPositionAndRotation({1.f, 2.f, 3.f}, engine::Euler(0.f, 90.f, 0.f));

    TransformExtensions::SetPositionAndRotation(mover->transform(), target->transform());
    EXPECT_NEAR(glm::distance(mover->transform().position(), glm::vec3(1.f, 2.f, 3.f)), 0.f, 1e-5f);
    // The same numbers are now written as local values. With the parent at x = 5, local x = 1 ends
    // up at world x = 6.
    TransformExtensions::SetLocalPositionAndRotation(mover->transform(), target->transform());
    EXPECT_EQ(mover->transform().localPosition(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_NEAR(mover->transform().position().x, 6.f, 1e-5f) << "the parent's offset applies on top";
    TransformExtensions::SetPositionAndRotation(mover->transform(), PositionAndRotation({0.f, 1.f, 0.f}, engine::Identity()));
    EXPECT_NEAR(glm::distance(mover->transform().position(), glm::vec3(0.f, 1.f, 0.f)), 0.f, 1e-5f);

    mover->transform().SetLocalScale({2.f, 3.f, 4.f});
    TransformExtensions::SetLocalScaleX(mover->transform(), 7.f);
    EXPECT_EQ(mover->transform().localScale(), glm::vec3(7.f, 3.f, 4.f));

    Marker* marker = SceneObject::Create("leaf", mover)->AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::Find<Marker>(parent->transform(), "mover/leaf"), marker);
    // Two different misses give null: here the path leads to an object without the component, and
    // below the path leads nowhere.
    EXPECT_EQ(TransformExtensions::Find<Other>(parent->transform(), "mover/leaf"), nullptr);
    EXPECT_EQ(TransformExtensions::Find<Marker>(parent->transform(), "nowhere"), nullptr);
}

}  // namespace
