// Draws the loaded scenes through the GL renderer: every enabled camera in ascending depth, from
// its object's pose (where the virtual-camera brain put it), with the meshes, sprites and particles
// of the active objects and the debug lines; then the root canvases of the user interface on top, back to front.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "Engine/Backend/Gl/Renderer.h"

namespace engine {

class Canvas;
class Camera;
class SceneObject;

class SceneDrawer {
public:
    // What the sprite shading understands of a sprite renderer's material: a keyword that draws it
    // in greys, and a float that cuts that share (0..1) off its right side.
    static constexpr const char* kGreyscaleKeyword = "GREYSCALE_ON";
    static constexpr const char* kClipUvRight = "_ClipUvRight";

    void Draw(gl::Renderer& renderer);

private:
    // The objects `drawn` (those with something enabled to draw) as the camera sees them.
    void DrawWorld(gl::Renderer& renderer, const Camera& camera, bool first, const std::vector<const SceneObject*>& drawn);
    void DrawObject(gl::Renderer& renderer, const SceneObject& object);
    void DrawCanvas(gl::Renderer& renderer, const Canvas& canvas, SceneObject& object);
    const gl::Mesh& GpuMesh(const Mesh& mesh);

    std::map<const Mesh*, std::unique_ptr<gl::Mesh>> meshes_;
};

}  // namespace engine
