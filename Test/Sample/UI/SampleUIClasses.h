// The sample screens' entry point to the class registry.
#pragma once

namespace Quarn::Base::Test::Samples::UI {

// Lists the sample screens' classes in the class registry, after those of the libraries it depends on;
// a second call does nothing.
void RegisterSampleUIClasses();

}  // namespace Quarn::Base::Test::Samples::UI
