// The runner package's entry point to the class registry.
#pragma once

namespace Quarn::Runner {

// Lists the runner package's classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterRunnerClasses();

}  // namespace Quarn::Runner
