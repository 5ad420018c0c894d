#pragma once

#include <cstddef>
#include <string>

// Bytes that nobody can guess, for tokens and other secrets. No seed repeats them, so nothing that steers the game
// may come from here.
namespace SecureRandom {

std::string Bytes(size_t count);

}  // namespace SecureRandom
