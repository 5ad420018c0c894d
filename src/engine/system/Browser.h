#pragma once

#include <string_view>

#include "engine/core/Action.h"

// Hands web pages and e-mails to the desktop's own programs.
namespace Browser {

// Opens an http, https or mailto address, without a shell and without waiting. Anything else is refused with an
// error line.
void Open(std::string_view url);

// Puts `opener` in the desktop's place, so that a test or a headless run starts no program.
void UseOpener(Action<std::string_view> opener);

}  // namespace Browser
