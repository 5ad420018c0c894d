/*
 * Decodes values from a byte string through a cereal portable archive. The stream's position is
 * the state that the reads share, so values must be read in the order in which they were written.
 * Lengths pass through ReadCount, which checks them against the bytes left before a text is sized
 * by them.
 */
#include "app/serialize/BinaryReader.h"

#include <sstream>
#include <stdexcept>

#include <cereal/archives/portable_binary.hpp>

#include "app/number/BigInt.h"
#include "engine/core/DateTime.h"

struct BinaryReader::Archive {
    explicit Archive(std::string bytes) : stream(std::move(bytes)), input(stream) {}

    // Declared before input, which holds a reference to it. Building input already consumes one
    // byte, the byte-order mark at the front.
    std::istringstream stream;
    cereal::PortableBinaryInputArchive input;
};

BinaryReader::BinaryReader(std::string bytes) : archive(std::make_unique<Archive>(std::move(bytes))) {}

BinaryReader::~BinaryReader() = default;

size_t BinaryReader::Remaining() const {
    return static_cast<size_t>(archive->stream.rdbuf()->in_avail());
}

void BinaryReader::Expect(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

void BinaryReader::Read(bool& flag) {
    const auto byte = Read<uint8_t>();
    Expect(byte <= 1, "a flag is neither true nor false");
    flag = byte == 1;
}

void BinaryReader::Read(std::string& text) {
    text.resize(ReadCount());
    archive->input.loadBinary<1>(text.data(), std::ssize(text));
}

void BinaryReader::Read(DateTime& date) {
    date = DateTime::FromTicks(Read<int64_t>());
}

void BinaryReader::Read(BigInt& number) {
    const auto text = Read<std::string>();
    // Digits with an optional leading minus pass, such as "-12"; "1-2" and a lone "-" throw. The
    // empty text stands for a number without a value.
    Expect(text != "-" && text.find_first_not_of("0123456789", text.starts_with('-') ? 1 : 0) == text.npos,
           "a big integer is not a number");
    number = text.empty() ? BigInt() : BigInt(text);
}

size_t BinaryReader::ReadCount() {
    const auto count = Read<uint32_t>();
    Expect(count <= Remaining(), "a length exceeds the data");
    return count;
}

template <class Number>
void BinaryReader::ReadNumber(Number& number) {
    archive->input(number);
}

// The template's body is visible only in this file, so a number type used elsewhere must be listed
// here or linking fails.
template void BinaryReader::ReadNumber(char&);
template void BinaryReader::ReadNumber(int8_t&);
template void BinaryReader::ReadNumber(uint8_t&);
template void BinaryReader::ReadNumber(int16_t&);
template void BinaryReader::ReadNumber(uint16_t&);
template void BinaryReader::ReadNumber(int32_t&);
template void BinaryReader::ReadNumber(uint32_t&);
template void BinaryReader::ReadNumber(int64_t&);
template void BinaryReader::ReadNumber(uint64_t&);
template void BinaryReader::ReadNumber(float&);
template void BinaryReader::ReadNumber(double&);
