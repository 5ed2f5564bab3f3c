// Pointer input for the user interface. Hit testing walks the graphics of every root canvas in
// reverse drawing order (overlays before camera canvases, later siblings before earlier ones) and
// takes the first raycast target whose rectangle holds the point. A click (the primary button
// pressed and released over the same receiver) goes to the first Clickable on the top-most
// graphic's object or its nearest ancestor. Each click is hit-tested when it is delivered, so a
// widget that an earlier click of the same frame deactivated receives nothing more.
// Runs in the input phase, after keys and pointer and before taps.
#pragma once
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Component;
class Graphic;
class RectTransform;

class EventSystem {
public:
    // The enabled graphics of a canvas's subtree in drawing order (back to front).
    static std::vector<Graphic*> DrawOrder(const Canvas& canvas);
    // The raycast targets under a screen point (pixels), top-most first.
    static std::vector<Graphic*> RaycastAll(glm::vec2 screen);
    static Graphic* Raycast(glm::vec2 screen);
    static bool IsPointerOverUI(glm::vec2 screen);
    // At the pointer's current position.
    static bool IsPointerOverUI();
    // The component that a click at the point would go to, or nullptr.
    static Component* ReceiverAt(glm::vec2 screen);

    // Scripted input: a click at a screen point, delivered in the next input phase.
    static void QueueClick(glm::vec2 screen);
    // The screen point (pixels) of an element's centre.
    static glm::vec2 ScreenPointOf(const RectTransform& element);

    // Makes sure the user-interface system runs in the frame loop (canvases and layouts call it).
    static void EnsureRunning();
};

}  // namespace engine
