#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "app/serialize/BinaryReader.h"
#include "app/serialize/BinaryWriter.h"
#include "app/serialize/Fields.h"

// The stored form of a record or a table: its type name and its fields, with every byte masked. The mask only keeps
// the bytes from being read at a glance. A T declares `kTypeName`, or is a list of such.
namespace SerializeUtil {

namespace detail {

template <class T>
std::string StoredName() {
    if constexpr (HasTypeName<T>) {
        return std::string(T::kTypeName);
    } else {
        return fmt::format("{}[]", StoredName<std::ranges::range_value_t<T>>());
    }
}

// Masking twice gives the bytes back.
std::string Masked(std::string bytes, bool mask);
void WriteHeader(BinaryWriter& writer, std::string_view typeName);
void ReadHeader(BinaryReader& reader, std::string_view typeName);
std::string ToText(std::string_view bytes);
std::string FromText(std::string_view text);

}  // namespace detail

template <class T>
std::string SerializeToBinary(const T& obj, bool isEncryp = true) {
    BinaryWriter writer;
    detail::WriteHeader(writer, detail::StoredName<T>());
    writer.Write(obj);
    return detail::Masked(writer.Bytes(), isEncryp);
}

// The same bytes as Base64.
template <class T>
std::string SerializeToString(const T& obj, bool isEncryp = true) {
    return detail::ToText(SerializeToBinary(obj, isEncryp));
}

// For an object that cannot be moved. Throws when the bytes are damaged or hold another type, and may then have
// changed some fields.
template <class T>
void DeserializeInto(T& obj, std::string data, bool isDecryp = true) {
    BinaryReader reader(detail::Masked(std::move(data), isDecryp));
    detail::ReadHeader(reader, detail::StoredName<T>());
    reader.Read(obj);
    BinaryReader::Expect(reader.Remaining() == 0, "bytes are left over");
}

template <class T>
void DeserializeStringInto(T& obj, std::string_view data, bool isDecryp = true) {
    DeserializeInto(obj, detail::FromText(data), isDecryp);
}

template <class T>
T Deserialize(std::string data, bool isDecryp = true) {
    T obj{};
    DeserializeInto(obj, std::move(data), isDecryp);
    return obj;
}

template <class T>
T DeserializeString(std::string_view data, bool isDecryp = true) {
    return Deserialize<T>(detail::FromText(data), isDecryp);
}

}  // namespace SerializeUtil
