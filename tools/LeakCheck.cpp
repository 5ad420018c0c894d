// Linked into every program, so that the sanitizers' leak check does not hold the machine's libraries against the game.

#ifdef __SANITIZE_ADDRESS__

extern "C" {

// The graphics driver keeps its memory to the end. If it were unloaded, that memory would look lost.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libX11\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}

#endif
