#pragma once

#include <optional>

#include "backend/Call.h"

// The back end's static files: the time probes, the encrypted online copies and the settings dialog's web pages.
// Paths are looked up in a fixed list and never reach the file system.
namespace ContentHost {

// Nothing when the call is not for one of them.
std::optional<HttpResponse> Answer(const Call& call);

}  // namespace ContentHost
