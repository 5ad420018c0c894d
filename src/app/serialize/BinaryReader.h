/*
 * Picks at compile time how a type is decoded, and walks nested values recursively down to
 * numbers, texts and the other types with overloads of their own. The branches of the template
 * Read mirror those of BinaryWriter::Write, and the two must change together, because the bytes do
 * not say which types they hold. Reading moves one archive forward, so the order of calls is part
 * of the format.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/serialize/Fields.h"

class BigInt;
class DateTime;

// Reads what BinaryWriter wrote. The bytes may be damaged or foreign: whatever does not add up throws,
// and no length is believed that the remaining bytes could not fill.
class BinaryReader {
public:
    explicit BinaryReader(std::string bytes);
    // Defined in the source file, where Archive is complete, as unique_ptr needs in order to
    // delete it.
    ~BinaryReader();

    size_t Remaining() const;
    // Throws unless `holds`.
    static void Expect(bool holds, const char* problem);

    void Read(bool& flag);
    void Read(std::string& text);
    void Read(DateTime& date);
    void Read(BigInt& number);
    void Read(std::monostate&) {}

    template <class T>
    T Read() {
        T value{};
        // The plain overloads win over the template for their exact types, which keeps bool and
        // std::string out of the general branches.
        Read(value);
        return value;
    }

    // The first matching branch wins, so a class with its own Read is taken before its Fields, and
    // a collection that can be cleared before a fixed array. A throw part way leaves the target
    // partly filled.
    template <class T>
    void Read(T& value) {
        if constexpr (requires { value.Read(*this); }) {
            value.Read(*this);
        } else if constexpr (HasFields<T>) {
            ReadFields(value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<std::underlying_type_t<T>>());
        } else if constexpr (std::is_arithmetic_v<T>) {
            ReadNumber(value);
        } else if constexpr (requires { value.clear(); }) {
            value.clear();
            for (size_t left = ReadCount(); left > 0; --left) ReadElement(value);
        } else if constexpr (std::ranges::sized_range<T>) {
            Expect(ReadCount() == value.size(), "an array has the wrong length");
            for (auto& element : value) Read(element);
        } else if constexpr (requires { value.second; }) {
            Read(value.first);
            Read(value.second);
        } else if constexpr (requires { value.valueless_by_exception(); }) {
            ReadAlternative(Read<uint8_t>(), value);
        } else {
            value.reset();
            if (Read<bool>()) Read(Emplace(value));
        }
    }

private:
    struct Archive;

    template <class Number>
    void ReadNumber(Number& number);
    size_t ReadCount();

    // Bytes from an older version of the game may end before the newest fields.
    void ReadFields(auto& object) {
        // With 3 stored fields and 4 listed, the last is left untouched and left ends at -1. With
        // 5 stored and 4 listed, left ends at 1 and the object is refused.
        int left = Read<uint8_t>();
        object.Fields([&](std::string_view, auto& field) {
            if (left-- > 0) Read(field);
        });
        Expect(left <= 0, "an object has unknown fields");
    }

    template <class Collection>
    void ReadElement(Collection& collection) {
        if constexpr (requires { typename Collection::mapped_type; }) {
            Read(collection[Read<typename Collection::key_type>()]);
        } else {
            // Inserting at the end suits lists and sets alike; for an ordered set the position is
            // just a hint.
            collection.insert(collection.end(), Read<typename Collection::value_type>());
        }
    }

    // Counts tried up until it equals index: index 2 passes 0 and 1, then emplaces and reads the
    // third alternative. The constexpr test ends the recursion for the compiler.
    template <size_t tried = 0, class... Alternatives>
    void ReadAlternative(size_t index, std::variant<Alternatives...>& variant) {
        Expect(index < sizeof...(Alternatives), "a variant has an unknown alternative");
        if constexpr (tried < sizeof...(Alternatives)) {
            index == tried ? Read(variant.template emplace<tried>()) : ReadAlternative<tried + 1>(index, variant);
        }
    }

    template <class T>
    static T& Emplace(std::optional<T>& holder) {
        return holder.emplace();
    }
    template <class Pointer>
    static auto& Emplace(Pointer& holder) {
        holder = std::make_unique<typename Pointer::element_type>();
        return *holder;
    }

    std::unique_ptr<Archive> archive;
};
