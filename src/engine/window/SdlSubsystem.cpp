/*
 * Ties an SDL subsystem to an object's life; a failed start is never quit.
 */
#include "engine/window/SdlSubsystem.h"

#include "engine/draw/Sdl.h"

SdlSubsystem::SdlSubsystem(uint32_t flag, std::string_view problem) : flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) Sdl::Fail(problem);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag);
}
