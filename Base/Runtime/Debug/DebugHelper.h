// Editor-only log calls and wire boxes drawn with the engine's debug-line service, for inspecting
// physics queries: a box by centre, half-extents and orientation, and the volume a box cast sweeps.
#pragma once
#include <sstream>
#include <string>

#include "Base/Runtime/Math/Box.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Quarn::Base::Runtime::Debug {

class DebugHelper {
public:
    // A box as its four front corners (at local -z, already rotated) around an origin.
    class DebugBox {
    public:
        DebugBox(glm::vec3 origin, glm::vec3 halfExtents, const glm::quat& orientation);
        DebugBox(glm::vec3 origin, glm::vec3 halfExtents);

        // Rotates the front corners about the origin; rotations add up over calls.
        void Rotate(const glm::quat& orientation);

        glm::vec3 localFrontTopLeft() const { return localFrontTopLeft_; }
        glm::vec3 localFrontTopRight() const { return localFrontTopRight_; }
        glm::vec3 localFrontBottomLeft() const { return localFrontBottomLeft_; }
        glm::vec3 localFrontBottomRight() const { return localFrontBottomRight_; }
        glm::vec3 origin() const { return origin_; }
        void SetLocalFrontTopLeft(glm::vec3 v) { localFrontTopLeft_ = v; }
        void SetLocalFrontTopRight(glm::vec3 v) { localFrontTopRight_ = v; }
        void SetLocalFrontBottomLeft(glm::vec3 v) { localFrontBottomLeft_ = v; }
        void SetLocalFrontBottomRight(glm::vec3 v) { localFrontBottomRight_ = v; }
        void SetOrigin(glm::vec3 v) { origin_ = v; }

        // Each back corner mirrors the diagonally opposite front corner through the origin.
        glm::vec3 localBackTopLeft() const { return -localFrontBottomRight_; }
        glm::vec3 localBackTopRight() const { return -localFrontBottomLeft_; }
        glm::vec3 localBackBottomLeft() const { return -localFrontTopRight_; }
        glm::vec3 localBackBottomRight() const { return -localFrontTopLeft_; }

        glm::vec3 frontTopLeft() const { return origin_ + localFrontTopLeft_; }
        glm::vec3 frontTopRight() const { return origin_ + localFrontTopRight_; }
        glm::vec3 frontBottomLeft() const { return origin_ + localFrontBottomLeft_; }
        glm::vec3 frontBottomRight() const { return origin_ + localFrontBottomRight_; }
        glm::vec3 backTopLeft() const { return origin_ + localBackTopLeft(); }
        glm::vec3 backTopRight() const { return origin_ + localBackTopRight(); }
        glm::vec3 backBottomLeft() const { return origin_ + localBackBottomLeft(); }
        glm::vec3 backBottomRight() const { return origin_ + localBackBottomRight(); }

    private:
        glm::vec3 localFrontTopLeft_;
        glm::vec3 localFrontTopRight_;
        glm::vec3 localFrontBottomLeft_;
        glm::vec3 localFrontBottomRight_;
        glm::vec3 origin_;
    };

    // Read by nobody in the framework; the log calls below do not consult it.
    static inline bool ShowDebugMessages = false;

    // Log calls for the editor only: outside it they log nothing (their arguments are still evaluated).
    template <class M>
    static void EditorLog(const M& message, const engine::Object* context = nullptr) {
        EditorWrite(engine::LogLevel::Info, message, context);
    }
    template <class M>
    static void EditorWarning(const M& message, const engine::Object* context = nullptr) {
        EditorWrite(engine::LogLevel::Warning, message, context);
    }
    template <class M>
    static void EditorError(const M& message, const engine::Object* context = nullptr) {
        EditorWrite(engine::LogLevel::Error, message, context);
    }

    static void DrawBox(const Math::Box& box, engine::Color color, float duration = 0.f, bool depthTest = false);
    static void DrawBox(glm::vec3 origin, glm::vec3 halfExtents, const glm::quat& orientation, engine::Color color,
                        float duration = 0.f, bool depthTest = false);
    // The twelve edges: front face, back face, then the four sides.
    static void DrawBox(const DebugBox& box, engine::Color color, float duration, bool depthTest);
    // The start box, the end box and the eight edges joining their corners.
    static void DrawBoxCastBox(glm::vec3 origin, glm::vec3 halfExtents, const glm::quat& orientation,
                               glm::vec3 direction, float distance, engine::Color color);
    // The box centre at the moment of a hit.
    static glm::vec3 CastCenterOnCollision(glm::vec3 origin, glm::vec3 direction, float hitInfoDistance);
    static glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, const glm::quat& rotation);

private:
    template <class M>
    static void EditorWrite(engine::LogLevel level, const M& message, const engine::Object* context) {
        if (!engine::Application::isEditor()) return;
        std::ostringstream text;
        text << message;
        if (context) text << " (" << context->name() << ")";
        engine::Log::Write(level, text.str());
    }
};

}  // namespace Quarn::Base::Runtime::Debug
