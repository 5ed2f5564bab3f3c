// The taps library's entry point to the class registry: tap detectors, selectors and selectables.
#pragma once

namespace engine {

// Lists the tap classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterTapClasses();

}  // namespace engine
