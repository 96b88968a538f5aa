/// Takes the place of the system's function. The graphics driver keeps a few blocks in its globals for good,
/// and once it is unloaded they would look like leaks, from a library that no suppression can name.
extern "C" int dlclose(void*) {
    return 0;
}
