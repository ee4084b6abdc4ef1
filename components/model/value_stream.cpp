/*
 * Encodes and decodes the tagged value stream: each value is one ValueType tag byte followed by a
 * little-endian payload. ValueWriter appends to an owned byte string that Bytes exposes.
 * ValueReader walks a borrowed view with a position that only Take and ReadValue advance. Every
 * payload read goes through Take, which throws EReadError when fewer bytes remain than requested.
 * A list is a List tag, any values, then a Null tag.
 */
#include "value_stream.h"

#include <bit>
#include <cstring>

#include "exceptions.h"
#include "extended_real.h"
#include "text_encoding.h"

namespace {

const char* const InvalidValue = "Invalid property value";
const char* const ReadError = "Stream read error";

}  // namespace

void ValueWriter::Put(ValueType type)
{
    fBytes += static_cast<char>(type);
}

// Writes the low byteCount bytes, lowest first, and drops the higher ones: 0x1234 with two bytes
// gives 0x34 then 0x12.
void ValueWriter::PutLittleEndian(std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        fBytes += static_cast<char>(value >> (8 * i));
}

void ValueWriter::WriteListBegin()
{
    Put(ValueType::List);
}

void ValueWriter::WriteListEnd()
{
    Put(ValueType::Null);
}

// Picks the smallest signed form: 100 is Int8 then 0x64, 300 is Int16 then 0x2C 0x01, and -1 is
// Int8 then 0xFF.
void ValueWriter::WriteInteger(std::int32_t value)
{
    if (value >= -128 && value <= 127) {
        Put(ValueType::Int8);
        PutLittleEndian(static_cast<std::uint8_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        Put(ValueType::Int16);
        PutLittleEndian(static_cast<std::uint16_t>(value), 2);
    } else {
        Put(ValueType::Int32);
        PutLittleEndian(static_cast<std::uint32_t>(value), 4);
    }
}

void ValueWriter::WriteBoolean(bool value)
{
    Put(value ? ValueType::True : ValueType::False);
}

void ValueWriter::WriteFloat(long double value)
{
    Put(ValueType::Extended);
    const ExtendedBytes bytes = EncodeExtended(value);
    fBytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void ValueWriter::WriteString(std::string_view value)
{
    // The length test compares the UTF-8 form with the UTF-16 form the texts are counted in:
    // texts whose UTF-8 form is not shorter than two bytes a character go as UTF-16.
    const std::u16string wide = Utf8ToUtf16(value);
    const std::string utf8 = Utf16ToUtf8(wide);
    // Example: "é" is 2 UTF-8 bytes against 1 UTF-16 unit, so it goes as WString; "aé" is 3 bytes
    // against 2 units, so 3 < 4 sends it on as UTF8String. The bytes written are the ones
    // re-encoded from the UTF-16 form.
    if (utf8.size() >= 2 * wide.size()) {
        Put(ValueType::WString);
        PutLittleEndian(wide.size(), 4);
        for (const char16_t unit : wide)
            PutLittleEndian(unit, 2);
        return;
    }
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII of up to 255 bytes goes as String with a one-byte length, longer ASCII as
    // LString, and any non-ASCII as UTF8String.
    if (!ascii) {
        Put(ValueType::UTF8String);
        PutLittleEndian(utf8.size(), 4);
    } else if (utf8.size() <= 255) {
        Put(ValueType::String);
        PutLittleEndian(utf8.size(), 1);
    } else {
        Put(ValueType::LString);
        PutLittleEndian(utf8.size(), 4);
    }
    fBytes += utf8;
}

std::string_view ValueReader::Take(std::size_t count)
{
    // The test subtracts from the remaining size rather than adding to the position, so a huge
    // count cannot wrap; fPosition never passes the size. The returned view points into the
    // caller's bytes.
    if (count > fBytes.size() - fPosition)
        throw EReadError(ReadError);
    const std::string_view taken = fBytes.substr(fPosition, count);
    fPosition += count;
    return taken;
}

std::uint64_t ValueReader::TakeLittleEndian(int byteCount)
{
    const std::string_view bytes = Take(byteCount);
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

ValueType ValueReader::NextValue() const
{
    // Throws at the end of the bytes, so EndOfList on a stream cut off inside a list throws
    // instead of reporting more values.
    if (fPosition >= fBytes.size())
        throw EReadError(ReadError);
    return static_cast<ValueType>(fBytes[fPosition]);
}

ValueType ValueReader::ReadValue()
{
    const ValueType type = NextValue();
    ++fPosition;
    return type;
}

bool ValueReader::EndOfList() const
{
    return NextValue() == ValueType::Null;
}

void ValueReader::ReadListBegin()
{
    if (ReadValue() != ValueType::List)
        throw EReadError(InvalidValue);
}

void ValueReader::ReadListEnd()
{
    if (ReadValue() != ValueType::Null)
        throw EReadError(InvalidValue);
}

std::int64_t ValueReader::ReadIntegerPayload(ValueType type)
{
    // The casts sign-extend: Int8 byte 0xFF reads as -1, and Int16 bytes 0x2C 0x01 read as 300.
    switch (type) {
    case ValueType::Int8: return static_cast<std::int8_t>(TakeLittleEndian(1));
    case ValueType::Int16: return static_cast<std::int16_t>(TakeLittleEndian(2));
    case ValueType::Int32: return static_cast<std::int32_t>(TakeLittleEndian(4));
    case ValueType::Int64: return static_cast<std::int64_t>(TakeLittleEndian(8));
    default: throw EReadError(InvalidValue);
    }
}

std::int32_t ValueReader::ReadInteger()
{
    const ValueType type = ReadValue();
    // Int64 is refused so the result fits 32 bits; the other forms go through ReadIntegerPayload,
    // which also refuses non-integer tags.
    if (type == ValueType::Int64)
        throw EReadError(InvalidValue);
    return static_cast<std::int32_t>(ReadIntegerPayload(type));
}

bool ValueReader::ReadBoolean()
{
    const ValueType type = ReadValue();
    if (type != ValueType::False && type != ValueType::True)
        throw EReadError(InvalidValue);
    return type == ValueType::True;
}

long double ValueReader::ReadFloat()
{
    const ValueType type = ReadValue();
    if (type == ValueType::Extended) {
        ExtendedBytes bytes;
        std::memcpy(bytes.data(), Take(bytes.size()).data(), bytes.size());
        return DecodeExtended(bytes);
    }
    // A Double payload is the 8-byte little-endian bit pattern of a double. Any other tag must be
    // an integer form, converted to long double.
    if (type == ValueType::Double)
        return std::bit_cast<double>(TakeLittleEndian(8));
    return static_cast<long double>(ReadIntegerPayload(type));
}

std::string ValueReader::ReadString()
{
    // String and LString payloads are taken as Windows-1252 bytes and converted, so a byte above
    // 0x7F becomes a multi-byte UTF-8 character. WString holds count UTF-16 units of two
    // little-endian bytes each.
    switch (ReadValue()) {
    case ValueType::String: return Windows1252ToUtf8(Take(TakeLittleEndian(1)));
    case ValueType::LString: return Windows1252ToUtf8(Take(TakeLittleEndian(4)));
    case ValueType::UTF8String: return Utf16ToUtf8(Utf8ToUtf16(Take(TakeLittleEndian(4))));
    case ValueType::WString: {
        const std::uint64_t count = TakeLittleEndian(4);
        const std::string_view bytes = Take(2 * count);
        std::u16string wide(count, u'\0');
        for (std::size_t i = 0; i < count; ++i)
            wide[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        return Utf16ToUtf8(wide);
    }
    default: throw EReadError(InvalidValue);
    }
}
