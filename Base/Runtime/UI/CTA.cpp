/*
 * Picks which criteria a badge shows and moves the badge with it. Refresh makes the choice and
 * stores it in activeCriteria; Tick only reads that choice and copies the shared animation's
 * transform each frame. Refresh runs on enable and whenever a subscribed criteria raises OnDirty.
 */
#include "Base/Runtime/UI/CTA.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::Runtime::UI {

void CTA::Fields(engine::FieldList<CTA>& f) {
    f("iconRenderer", &CTA::iconRenderer);
    f("criterias", &CTA::criterias);
    f.Method("Refresh", &CTA::Refresh);
}

void CTA::Enabled() {
    if (!subscribed) {
        subscribed = true;
        for (CTACriteria* criteria : criterias)
            if (criteria) criteria->OnDirty.AddListener(engine::Delegate<void()>(this, &CTA::Refresh));
    }
    // Runs on every enable, not just the subscribing one.
    Refresh();
}

void CTA::Refresh() {
    for (CTACriteria* criteria : criterias) {
        // List order is priority: the first criteria that answers true wins and later ones are not
        // asked.
        if (!criteria || !criteria->ShowAny()) continue;
        activeCriteria = criteria;
        if (iconRenderer) iconRenderer->SetSprite(criteria->Config() ? criteria->Config()->Icon() : engine::Sprite());
        return;
    }
    activeCriteria = nullptr;
    if (iconRenderer) iconRenderer->SetSprite(engine::Sprite());
    // Tick stops moving the badge once no criteria is active, so the last animated offset or scale
    // must be undone here.
    ApplyTransform(CTAAnimation::RestTransform());
}

void CTA::Tick() {
    // A criteria without a configuration or animation leaves the badge where it is.
    if (!activeCriteria || !activeCriteria->Config()) return;
    if (CTAAnimation* animation = activeCriteria->Config()->SharedAnimation())
        ApplyTransform(animation->GetAnimationTransform());
}

void CTA::Destroyed() {
    for (CTACriteria* criteria : criterias) {
        if (!criteria) continue;
        criteria->OnDirty.RemoveListener(engine::Delegate<void()>(this, &CTA::Refresh));
        // Must follow the removal: it counts the remaining subscribers to decide whether to stop
        // listening.
        criteria->UpdateListeningState();
    }
}

void CTA::ApplyTransform(const Quarn::Base::TransformData& data) {
    engine::Transform& t = transform();
    t.SetLocalPosition(data.Position);
    t.SetLocalScale(data.Scale);
    t.SetLocalRotation(data.Rotation);
}

}  // namespace Quarn::Base::Runtime::UI
