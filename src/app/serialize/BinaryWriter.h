#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/serialize/Fields.h"

class BigInt;
class DateTime;

// Turns values into the portable bytes that BinaryReader reads back: numbers, enumerations, texts, dates, big
// integers, ordered collections and maps, optionals, owning pointers, variants and structs that list their Fields.
// A class with a form of its own has `void Write(BinaryWriter&) const` and `void Read(BinaryReader&)` instead.
// Equal values always give equal bytes, which is how a record knows that it has not changed.
class BinaryWriter {
public:
    BinaryWriter();
    ~BinaryWriter();

    std::string Bytes() const;

    void Write(const DateTime& date);
    void Write(const BigInt& number);

    template <class T>
    void Write(const T& value) {
        if constexpr (requires { value.Write(*this); }) {
            value.Write(*this);
        } else if constexpr (HasFields<T>) {
            WriteFields(const_cast<T&>(value));
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            WriteNumber(value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            WriteText(value);
        } else if constexpr (std::ranges::sized_range<T>) {
            static_assert(
                !requires { typename T::hasher; }, "a hash table has no fixed order");
            WriteCount(std::ranges::size(value));
            for (const auto& element : value) Write(element);
        } else if constexpr (requires { value.second; }) {
            Write(value.first);
            Write(value.second);
        } else if constexpr (requires { value.valueless_by_exception(); }) {
            Write(static_cast<uint8_t>(value.index()));
            std::visit([this](const auto& held) { Write(held); }, value);
        } else if constexpr (!std::same_as<T, std::monostate>) {
            Write(static_cast<bool>(value));
            if (value) Write(*value);
        }
    }

private:
    struct Archive;

    template <class Number>
    void WriteNumber(Number number);
    void WriteCount(size_t count);
    void WriteText(std::string_view text);

    void WriteFields(auto& object) {
        uint8_t count = 0;
        object.Fields([&](std::string_view, const auto&) { ++count; });
        Write(count);
        object.Fields([this](std::string_view, const auto& field) { Write(field); });
    }

    std::unique_ptr<Archive> archive;
};
