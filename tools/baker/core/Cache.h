#pragma once

#include <functional>
#include <string>
#include <string_view>

// A short name for `bytes` that changes whenever they do.
std::string Fingerprint(std::string_view bytes);

// The result of slow work that depends on nothing but `inputs`. Results are kept under $XDG_CACHE_HOME/pipguard, so
// that all build folders share them. The cache may be deleted at any time.
std::string Cached(std::string_view inputs, const std::function<std::string()>& make);
