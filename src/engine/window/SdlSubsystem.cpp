#include "engine/window/SdlSubsystem.h"

#include "engine/draw/Sdl.h"

SdlSubsystem::SdlSubsystem(uint32_t flag, std::string_view problem) : flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) Sdl::Fail(problem);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag);
}

#ifdef __SANITIZE_ADDRESS__
// The machine's drivers keep their memory to the end. The graphics driver is unloaded by then, and so has no name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
