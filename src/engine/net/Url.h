#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpMessage.h"

// Reading web addresses, and escaping what goes into them.
namespace Url {

// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
// As in a form: a space becomes "+", and all else but letters, digits and "*-._" is percent-encoded.
std::string EscapeForm(std::string_view text);

// "a=1&b=x+y", as in a query or the body of a POST.
std::string EncodeForm(const HttpFields& fields);
HttpFields DecodeForm(std::string_view text);

// The pieces of an absolute address, still escaped; empty when the address is malformed.
std::string Host(std::string_view url);
std::string Path(std::string_view url);
std::string Query(std::string_view url);

bool IsLoopback(std::string_view url);

}  // namespace Url
