#pragma once

#include <future>
#include <string_view>

#include "engine/core/Action.h"

// Hands web pages and e-mails to the desktop's own programs.
namespace Browser {

// Opens an http, https or mailto address, without a shell and without waiting. Anything else is refused with an
// error line. The answer says whether the page could be shown: false at once for a refused address or a desktop
// without the program that opens pages; false later when that program gives up within a few seconds. One that keeps
// running counts as shown, for it may well be the browser itself.
std::shared_future<bool> Open(std::string_view url);

// Puts `opener` in the desktop's place, so that a test or a headless run starts no program; it shows every page. An
// empty one gives the desktop back its place.
void UseOpener(Action<std::string_view> opener);

}  // namespace Browser
