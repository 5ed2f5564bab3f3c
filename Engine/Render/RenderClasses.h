// The render library's entry point to the class registry: cameras, renderers, particles, materials, sprite sheets.
#pragma once

namespace engine {

// Lists the render classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterRenderClasses();

}  // namespace engine
