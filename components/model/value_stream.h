#pragma once
// The value encoding of stored component streams: every value starts with a tag byte, followed by
// its payload. Writers choose the shortest integer form and the text form that the encoding's
// rules give; readers accept every form of a kind and check every length against the bytes that
// remain, so a truncated or corrupt stream ends in EReadError, never in a read past its end.

#include <cstdint>
#include <string>
#include <string_view>

enum class ValueType : std::uint8_t {
    Null = 0x00,  // end of list
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    False = 0x08,
    True = 0x09,
    LString = 0x0C,
    WString = 0x12,
    Int64 = 0x13,
    UTF8String = 0x14,
    Double = 0x15,
};

class ValueWriter {
public:
    void WriteListBegin();
    void WriteListEnd();
    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value);
    void WriteFloat(long double value);
    // value is UTF-8.
    void WriteString(std::string_view value);

    const std::string& Bytes() const { return fBytes; }

private:
    void Put(ValueType type);
    void PutLittleEndian(std::uint64_t value, int byteCount);

    std::string fBytes;
};

class ValueReader {
public:
    // The reader only views the bytes: they must outlive it.
    explicit ValueReader(std::string_view bytes) : fBytes(bytes) {}
    explicit ValueReader(std::string&&) = delete;

    // The tag of the next value, without consuming it.
    ValueType NextValue() const;
    bool EndOfList() const;
    void ReadListBegin();
    void ReadListEnd();
    std::int32_t ReadInteger();
    bool ReadBoolean();
    // An extended or 64-bit real, or any integer form.
    long double ReadFloat();
    // Any text form, returned as UTF-8.
    std::string ReadString();

    std::size_t Position() const { return fPosition; }

private:
    ValueType ReadValue();
    std::string_view Take(std::size_t count);
    std::uint64_t TakeLittleEndian(int byteCount);
    std::int64_t ReadIntegerPayload(ValueType type);

    std::string_view fBytes;
    std::size_t fPosition = 0;
};
