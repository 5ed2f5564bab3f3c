// For the tests that make GL contexts. The GPU drivers are loaded and unloaded by the system's GL
// library; they keep allocations until the process ends, and once unloaded the leak checker can
// no longer tell whose those are. Pinning them keeps them loaded, so its suppressions can name them.
#pragma once

namespace testing_support {

// Keeps every shared library loaded at this moment loaded until the process ends.
void PinLoadedLibraries();

}  // namespace testing_support
