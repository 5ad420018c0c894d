#include "engine/window/SdlSubsystem.h"

#include "engine/draw/Sdl.h"

SdlSubsystem::SdlSubsystem(uint32_t flag, std::string_view problem) : flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) Sdl::Fail(problem);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag);
}

#ifdef __SANITIZE_ADDRESS__
// The machine's drivers keep their memory to the end. If they were unloaded, the leak check would take it for lost.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
