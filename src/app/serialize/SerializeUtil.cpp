/*
 * Frames a record's stored bytes: a header with version and type name, then the byte mask, then
 * Base64 for the text form. Loading undoes these steps in reverse.
 */
#include "app/serialize/SerializeUtil.h"

#include <cstdint>

#include "engine/crypto/Encoding.h"

namespace {

// Changing either of these makes every saved record unreadable.
constexpr char kByteMask = 0x6d;
constexpr uint8_t kFormatVersion = 1;

}  // namespace

namespace SerializeUtil::detail {

std::string Masked(std::string bytes, bool mask) {
    if (mask) {
        for (char& byte : bytes) byte ^= kByteMask;
    }
    return bytes;
}

void WriteHeader(BinaryWriter& writer, std::string_view typeName) {
    writer.Write(kFormatVersion);
    writer.Write(typeName);
}

void ReadHeader(BinaryReader& reader, std::string_view typeName) {
    // Reads must follow WriteHeader's order. A wrong mask flag fails here, since version 1 masked
    // reads as 0x6c.
    BinaryReader::Expect(reader.Read<uint8_t>() == kFormatVersion, "the data is in an unknown format");
    BinaryReader::Expect(reader.Read<std::string>() == typeName, "the data holds another type");
}

std::string ToText(std::string_view bytes) {
    return Base64::Encode(bytes);
}

std::string FromText(std::string_view text) {
    return Base64::Decode(text);
}

}  // namespace SerializeUtil::detail
