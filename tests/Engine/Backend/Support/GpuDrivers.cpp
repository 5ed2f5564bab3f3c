#include "tests/Engine/Backend/Support/GpuDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// The GL drivers' own allocations, kept until the process ends; not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libglapi\n"
           "leak:libdrm\nleak:libX11\nleak:libxcb\n";
}

namespace testing_support {

void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace testing_support
