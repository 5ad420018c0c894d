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
// could fall out of step. Only values from kEnumNameFirst up to kEnumNameLimit are known by name.

template <class E>
concept Enumeration = std::is_enum_v<E>;

// Specialise these for an enumeration with negative or larger values.
template <Enumeration E>
inline constexpr int kEnumNameFirst = 0;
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
    return std::array{OfValue<static_cast<E>(kEnumNameFirst<E> + number)>()...};
}
(std::make_integer_sequence<int, kEnumNameLimit<E> - kEnumNameFirst<E>>());

// Empty for a number without an enumerator.
template <class E>
constexpr std::string_view OfNumber(int number) {
    const bool isKnown = number >= kEnumNameFirst<E> && number < kEnumNameLimit<E>;
    return isKnown ? kTable<E>[number - kEnumNameFirst<E>] : std::string_view();
}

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
    return !enum_names::OfNumber<E>(ToInt(value)).empty();
}

// The enumerator's name, or its number when it has none.
template <Enumeration E>
std::string EnumName(E value) {
    return IsEnumerator(value) ? std::string(enum_names::OfNumber<E>(ToInt(value))) : std::to_string(ToInt(value));
}

// Every enumerator, in ascending order.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = kEnumNameFirst<E>; number < kEnumNameLimit<E>; ++number) {
        if (IsEnumerator(static_cast<E>(number))) values.push_back(static_cast<E>(number));
    }
    return values;
}

// Reads an exact name or any number.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (int number = kEnumNameFirst<E>; number < kEnumNameLimit<E>; ++number) {
        if (enum_names::OfNumber<E>(number) == text) return static_cast<E>(number);
    }
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<E>(number);
}
