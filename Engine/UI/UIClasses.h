// The user interface library's entry point to the class registry: canvases, rects, graphics and controls.
#pragma once

namespace engine {

// Lists the user interface classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterUIClasses();

}  // namespace engine
