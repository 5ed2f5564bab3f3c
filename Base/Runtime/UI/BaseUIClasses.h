// The framework presentation layer's entry point to the class registry: panels, overlays, resource
// views and call-to-action badges.
#pragma once

namespace Quarn::Base {

// Lists the framework presentation classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterBaseUIClasses();

}  // namespace Quarn::Base
