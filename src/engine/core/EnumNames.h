#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Enumerators to and from their names. The names come from the compiler, so an `enum class` needs no second list that
// could fall out of step. Only values from 0 up to kEnumNameLimit are known by name.

template <class E>
concept Enumeration = std::is_enum_v<E>;

// Specialise this for an enumeration with larger values.
template <Enumeration E>
inline constexpr int kEnumNameLimit = 64;

namespace enum_names {

// The last word of a signature such as "... [with auto value = RareEnum::RARE_EPIC]".
constexpr std::string_view LastWord(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(" :)") + 1);
}

template <auto value>
constexpr auto OfValue() {
    // A value without an enumerator is spelt as a cast number.
    const std::string_view word = LastWord(__PRETTY_FUNCTION__);
    return word.front() <= '9' ? std::string_view() : word;
}

template <class E>
constexpr auto OfType() {
    return LastWord(__PRETTY_FUNCTION__);
}

template <class E>
inline constexpr auto kTable = []<int... number>(std::integer_sequence<int, number...>) {
    return std::array{OfValue<static_cast<E>(number)>()...};
}
(std::make_integer_sequence<int, kEnumNameLimit<E>>());

}  // namespace enum_names

template <Enumeration E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

template <Enumeration E>
constexpr std::string_view EnumTypeName() {
    return enum_names::OfType<E>();
}

template <Enumeration E>
constexpr bool IsEnumerator(E value) {
    return ToInt(value) >= 0 && ToInt(value) < kEnumNameLimit<E> && !enum_names::kTable<E>[ToInt(value)].empty();
}

// The enumerator's name, or its number when it has none.
template <Enumeration E>
std::string EnumName(E value) {
    return IsEnumerator(value) ? std::string(enum_names::kTable<E>[ToInt(value)]) : std::to_string(ToInt(value));
}

// Every enumerator, in ascending order.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = 0; number < kEnumNameLimit<E>; ++number) {
        if (IsEnumerator(static_cast<E>(number))) values.push_back(static_cast<E>(number));
    }
    return values;
}

// Reads an exact name or any number.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (int number = 0; number < kEnumNameLimit<E>; ++number) {
        if (enum_names::kTable<E>[number] == text) return static_cast<E>(number);
    }
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<E>(number);
}
