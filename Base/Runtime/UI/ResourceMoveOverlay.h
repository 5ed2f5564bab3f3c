// The overlay that shows a payment as one to ten icons popping up at its source, scattering briefly
// and flying into the receiver, on unscaled time. Several payments may fly at once.
#pragma once
#include <glm/vec3.hpp>

#include "Base/Runtime/UI/BasePanel.h"
#include "Base/Runtime/IResource.h"
#include "Base/Runtime/UI/IResourceReceiver.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Tasks/Routine.h"

namespace Quarn::Base::Runtime::UI {

class ResourceMoveOverlay : public BasePanel {
public:
    static constexpr float ResourceScaleInTime = 0.25f;
    static constexpr float ResourceScaleOutTime = 0.1f;

    // Announces the icon count (the amount clamped to 1..10) to the receiver and spawns the icons over
    // `totalSpawnDuration` seconds, at most one a frame; the first before this returns. A world start
    // is carried onto the canvas through the main camera. Without a receiver: an error, no icons.
    void MoveResource(const IResource& resource, glm::vec3 startPosition, bool fromWorldPosition,
                      IResourceReceiver* resourceReceiver, float totalSpawnDuration = 0.2f);

    static void Fields(engine::FieldList<ResourceMoveOverlay>&);

protected:
    void OnShow() override {}
    // Stops every payment and destroys the icons still on their way.
    void OnHide() override;

private:
    // A receiver that is an engine object reads as missing once it is destroyed.
    class Receiver {
    public:
        explicit Receiver(IResourceReceiver* receiver);
        IResourceReceiver* Get() const;

    private:
        IResourceReceiver* receiver;
        engine::Ref<engine::Object> object;
        bool isObject;
    };

    engine::Routine SpawnResourceIconsCo(engine::Sprite icon, int count, glm::vec3 start, Receiver receiver,
                                         float totalSpawnDuration, float startScale, bool directFlight);
    void SpawnIcon(const engine::Sprite& icon, glm::vec3 start, const Receiver& receiver, float startScale,
                   bool directFlight);
    engine::Routine MoveToRandomPosition(engine::Ref<engine::SceneObject> iconObject, glm::vec3 start,
                                         Receiver receiver, float duration);
    engine::Routine MoveToEndPosition(engine::Ref<engine::SceneObject> iconObject, glm::vec3 legStart,
                                      Receiver receiver, float duration);
    // A random canvas point between the radii around `center`, kept inside the screen by a random margin.
    glm::vec3 GetRandomPositionOnCanvas(glm::vec3 center, float minRadius, float maxRadius) const;
    glm::vec3 WorldToCanvas(glm::vec3 world) const;
};

}  // namespace Quarn::Base::Runtime::UI
