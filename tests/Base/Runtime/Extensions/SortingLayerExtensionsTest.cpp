/*
 * Sets a sorting layer from a root transform and checks which renderers in the scene took it.
 * Renderers of different kinds sit on the root, two levels down, under an inactive object and
 * outside the tree, so the final names show exactly how far the call reaches.
 */
#include <gtest/gtest.h>

#include "Base/Runtime/Extensions/TransformExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Renderer.h"
#include "tests/Support/EngineTest.h"

using engine::SceneObject;

namespace {

class SortingLayerExtensionsTest : public testing_support::EngineTest {};

TEST_F(SortingLayerExtensionsTest, RenderersOfTheActiveSubtreeTakeTheSortingLayer) {
    SceneObject* root = SceneObject::Create("Root");
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    SceneObject* child = SceneObject::Create("Child", root);
    // Child has no renderer of its own, so the walk must continue through it to reach this one.
    auto* nested = SceneObject::Create("Nested", child)->AddComponent<engine::MeshRenderer>();
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    auto* hiddenRenderer = hidden->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    auto* outside = SceneObject::Create("Outside")->AddComponent<engine::SpriteRenderer>();

    Quarn::Base::TransformExtensions::SetSortingLayerRecursive(root->transform(), "Overlay");

    EXPECT_EQ(own->sortingLayerName(), "Overlay");
    EXPECT_EQ(nested->sortingLayerName(), "Overlay");
    EXPECT_EQ(hiddenRenderer->sortingLayerName(), "Default") << "inactive objects are not touched";
    EXPECT_EQ(outside->sortingLayerName(), "Default");
}

}  // namespace
