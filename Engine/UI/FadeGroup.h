// Fades a whole subtree of the user interface: every graphic under it is drawn with its alpha
// multiplied by the group's. A group can also stop its subtree from receiving input
// (interactable) or from being hit at all (blocksRaycasts). Groups nest by multiplying.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

class FadeGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Over the enabled groups on the object and its ancestors.
    static float AlphaOf(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

    static void Fields(FieldList<FadeGroup>& f);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
