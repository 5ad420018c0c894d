#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"

// Reads an enumerator's exact name or a number; an empty text is the value 0. Throws for anything else.
template <Enumeration E>
E ToEnum(std::string_view text) {
    if (text.empty()) return E{};
    if (const auto value = ParseEnum<E>(text)) return *value;
    throw std::invalid_argument(fmt::format("{} has no value {}", EnumTypeName<E>(), text));
}
