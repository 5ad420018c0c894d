#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Random 128-bit identifiers, in lower case. Install ids and first nicknames are made from them.
namespace Guid {

// 36 characters, with hyphens.
std::string New();
// The 32 digits alone.
std::string NewDigits();
// Whether the text has the shape of one that New gives: 32 lower-case hex digits in groups of 8, 4, 4, 4 and 12.
bool IsGuid(std::string_view text);

// Makes the identifiers that follow repeatable, for a seeded headless run. They are drawn apart from the game's
// random numbers, so making one never changes a battle.
void Seed(uint32_t seed);

}  // namespace Guid
