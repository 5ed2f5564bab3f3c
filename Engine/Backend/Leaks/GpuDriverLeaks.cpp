// The leak checker's suppressions for the GL drivers' own allocations, kept until the process ends
// and not ours to free. The checker reads them from the executable itself, so every program that
// makes a GL context links this file (CMake target GpuDriverLeaks).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libglapi\n"
           "leak:libdrm\nleak:libX11\nleak:libxcb\n";
}
