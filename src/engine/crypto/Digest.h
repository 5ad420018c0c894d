#pragma once

#include <string>
#include <string_view>

// Message digests, as raw bytes; Hex spells them.
namespace Digest {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Compares two signatures in a time that does not tell where they differ.
bool Matches(std::string_view a, std::string_view b);

}  // namespace Digest
