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
