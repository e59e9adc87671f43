#ifdef __SANITIZE_ADDRESS__

/// OpenGL drivers keep memory in their globals for good. Once a driver is unloaded, the leak checker would take all
/// that for leaks, in a module that no suppression can name. So a sanitized build unloads nothing.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
