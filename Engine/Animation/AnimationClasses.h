// The animation library's entry point to the class registry: animators, controllers, sequence players.
#pragma once

namespace engine {

// Lists the animation classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterAnimationClasses();

}  // namespace engine
