// The navigation library's entry point to the class registry: surfaces and agents.
#pragma once

namespace engine {

// Lists the navigation classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterNavigationClasses();

}  // namespace engine
