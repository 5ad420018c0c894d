/*
 * Encodes values into a stream in memory through a cereal portable archive. The header's Write
 * breaks compound values down into calls that append to that one stream, and Bytes hands out what
 * has been written so far. The byte order is fixed as little-endian, so it does not depend on the
 * machine.
 */
#include "app/serialize/BinaryWriter.h"

#include <sstream>

#include <cereal/archives/portable_binary.hpp>

#include "app/number/BigInt.h"
#include "engine/core/DateTime.h"

struct BinaryWriter::Archive {
    // Must be declared before output, whose initializer uses it.
    std::ostringstream stream;
    cereal::PortableBinaryOutputArchive output{stream, cereal::PortableBinaryOutputArchive::Options::LittleEndian()};
};

BinaryWriter::BinaryWriter() : archive(std::make_unique<Archive>()) {}

BinaryWriter::~BinaryWriter() = default;

std::string BinaryWriter::Bytes() const {
    // The archive puts a byte-order mark first, so this is not empty even when nothing was
    // written.
    return archive->stream.str();
}

void BinaryWriter::Write(const DateTime& date) {
    Write(date.Ticks());
}

void BinaryWriter::Write(const BigInt& number) {
    // The empty text marks a number without a value, which BinaryReader turns back into BigInt().
    WriteText(number.HasValue() ? number.ToString() : "");
}

void BinaryWriter::WriteCount(size_t count) {
    Write(static_cast<uint32_t>(count));
}

void BinaryWriter::WriteText(std::string_view text) {
    WriteCount(text.size());
    archive->output.saveBinary<1>(text.data(), std::ssize(text));
}

template <class Number>
void BinaryWriter::WriteNumber(Number number) {
    archive->output(number);
}

template void BinaryWriter::WriteNumber(bool);
template void BinaryWriter::WriteNumber(char);
template void BinaryWriter::WriteNumber(int8_t);
template void BinaryWriter::WriteNumber(uint8_t);
template void BinaryWriter::WriteNumber(int16_t);
template void BinaryWriter::WriteNumber(uint16_t);
template void BinaryWriter::WriteNumber(int32_t);
template void BinaryWriter::WriteNumber(uint32_t);
template void BinaryWriter::WriteNumber(int64_t);
template void BinaryWriter::WriteNumber(uint64_t);
template void BinaryWriter::WriteNumber(float);
template void BinaryWriter::WriteNumber(double);
