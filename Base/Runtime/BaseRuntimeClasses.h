// The framework runtime's entry point to the class registry: its components, currencies and shared values.
#pragma once

namespace Quarn::Base {

// Lists the framework runtime classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterBaseRuntimeClasses();

}  // namespace Quarn::Base
