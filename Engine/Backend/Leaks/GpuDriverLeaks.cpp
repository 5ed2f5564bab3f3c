// The leak checker's settings for programs that make a GL context. The checker reads them from the
// executable itself, so every such program links this file (CMake target GpuDriverLeaks).

// The GL drivers' own allocations, kept until the process ends; not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libglapi\n"
           "leak:libdrm\nleak:libX11\nleak:libxcb\n";
}

// The drivers load libraries with thread-local data after start-up. The sanitizer guesses where
// such a library's block lies from the bytes before it, and a wrong guess (a matter of addresses)
// crashes the checker; unwatched, those blocks are only the drivers' own, which are suppressed above.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
