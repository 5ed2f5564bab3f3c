// The camera brain: sits on a real camera and shows the live virtual camera, blending from the
// previous view with its default blend whenever the live camera changes. Brains update after Tick
// (and after tweens), so they see where this frame's movement put the virtual cameras; shake
// impulses near the camera are added to the view.
#pragma once
#include <optional>
#include <string>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/VirtualCamera.h"

namespace engine {

enum class BlendStyle { Cut = 0, EaseInOut = 1, Linear = 2, EaseIn = 3, EaseOut = 4 };

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.f;  // seconds

    // The eased blend weight at a fraction of the blend.
    float Weight(float fraction) const;

    static void Fields(FieldList<BlendDefinition>& f);
};

struct CameraBlend {
    std::string fromName;
    CameraState from;  // the view when the blend began
    Ref<VirtualCamera> to;
    BlendDefinition definition;
    float elapsed = 0.f;
};

class CameraBrain final : public Component {
public:
    // Enabled brains in the order they were enabled.
    static int ActiveCount();
    static CameraBrain* Active(int index);
    // The brain that would show the camera: every brain sees every virtual camera, so the first one.
    static CameraBrain* For(const VirtualCamera& camera);

    VirtualCamera* liveCamera() const { return live_.Get(); }
    // The live camera's object name, or the empty text.
    std::string LiveCameraName() const;
    bool isBlending() const { return blend_.has_value(); }
    const CameraBlend* activeBlend() const { return blend_ ? &*blend_ : nullptr; }
    // The view without shake.
    const CameraState& output() const { return output_; }

    const BlendDefinition& defaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(BlendDefinition blend) { defaultBlend_ = blend; }

    // Runs this frame's update now, with no time passing: a change of live camera takes effect.
    void UpdateNow() { Update(0.f); }
    // Ends a running blend: the view jumps to the live camera.
    void ClearBlend();

    // Advances the brain by dt seconds (the frame loop calls it with the frame's time).
    void Update(float dt);
    bool ignoreTimeScale() const { return ignoreTimeScale_; }

    static void Fields(FieldList<CameraBrain>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    // Writes the view to the brain's object and its camera.
    void Apply();

    BlendDefinition defaultBlend_;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> live_;
    std::optional<CameraBlend> blend_;
    CameraState output_;
};

}  // namespace engine
