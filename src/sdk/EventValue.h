#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The value of one parameter of an analytics event. An enumerator counts as its number.
class EventValue {
public:
    using Variant = std::variant<std::monostate, bool, int64_t, float, double, std::string>;

    EventValue() = default;
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(bool flag) : value(flag) {}
    EventValue(std::floating_point auto number) : value(number) {}
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) EventValue(T number) : value(static_cast<int64_t>(number)) {}

    const Variant& Get() const { return value; }
    // Throws when there is no value.
    std::string ToString() const;

private:
    Variant value;
};

using EventParameters = std::vector<std::pair<std::string, EventValue>>;
