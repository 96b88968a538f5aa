// Keeps what the system libraries lose out of the leak checker's report.

/// Takes the place of the system's function. The graphics driver keeps a few blocks in its globals for good,
/// and once it is unloaded they would look like leaks, from a library that no suppression can name.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL looks for the desktop's message bus, whose library loses a block on some desktops.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// The leak checker follows the thread storage that libraries loaded at run time ask for, but on this C
/// library it misreads where some of it lies once the graphics driver has compiled a shader that tests
/// depth, and then crashes at the end of the test, scanning memory that is not there.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
