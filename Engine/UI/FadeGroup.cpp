/*
 * Answers queries about a scene object by walking from it up through its parents and combining the
 * enabled groups met on the way. Nothing is cached, so a change to a group shows in the next
 * query.
 */
#include "Engine/UI/FadeGroup.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"

namespace engine {
namespace {
template <class Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const FadeGroup* g : o->GetComponents<FadeGroup>())
            if (g->enabled()) visit(*g);
}
}  // namespace

void FadeGroup::Fields(FieldList<FadeGroup>& f) {
    f("alpha", &FadeGroup::alpha_);
    f("interactable", &FadeGroup::interactable_);
    f("blocksRaycasts", &FadeGroup::blocksRaycasts_);
}

void FadeGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

// Clamps again because Fields binds alpha_ directly, past SetAlpha. Two nested groups at 0.5 give
// 1 * 0.5 * 0.5 = 0.25.
float FadeGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1.f;
    ForEachGroupAbove(object, [&](const FadeGroup& g) { alpha *= std::clamp(g.alpha_, 0.f, 1.f); });
    return alpha;
}

// One false group settles it: an inner group cannot turn input back on.
bool FadeGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    ForEachGroupAbove(object, [&](const FadeGroup& g) { interactable = interactable && g.interactable_; });
    return interactable;
}

bool FadeGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object, [&](const FadeGroup& g) { blocks = blocks && g.blocksRaycasts_; });
    return blocks;
}

}  // namespace engine
