/*
 * Round-trips values through ValueWriter, which builds a byte string, and ValueReader, which reads
 * one back and tracks Position. A wrong kind of value raises "Invalid property value", and running
 * out of bytes raises "Stream read error".
 */
#include "value_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "exceptions.h"

using namespace std::string_literals;

// Each integer uses the narrowest form that holds it: 127 and -128 fit the smallest form, 128 and
// -32768 need the next, and 32768 the widest.
TEST(ValueStream, IntegersTakeTheShortestForm)
{
    struct Case {
        std::int32_t value;
        std::string bytes;
    };
    const Case cases[] = {
        {0, "\x02\x00"s},
        {-1, "\x02\xFF"s},
        {127, "\x02\x7F"s},
        {-128, "\x02\x80"s},
        {128, "\x03\x80\x00"s},
        {-32768, "\x03\x00\x80"s},
        {32768, "\x04\x00\x80\x00\x00"s},
        {-2147483647 - 1, "\x04\x00\x00\x00\x80"s},
    };
    for (const Case& c : cases) {
        ValueWriter writer;
        writer.WriteInteger(c.value);
        EXPECT_EQ(writer.Bytes(), c.bytes) << c.value;
        ValueReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadInteger(), c.value);
    }
}

TEST(ValueStream, TextTagFollowsTheEncodedLength)
{
    struct Case {
        std::string text;
        std::string prefix;
    };
    // 255 and 256 characters sit on either side of the limit for the short length prefix.
    const std::string ascii255(255, 'a');
    const std::string ascii256(256, 'b');
    const Case cases[] = {
        {"Layer Data", "\x06\x0A"s},
        {ascii255, "\x06\xFF"s},
        {ascii256, "\x0C\x00\x01\x00\x00"s},
        {"Caf\xC3\xA9", "\x14\x05\x00\x00\x00"s},           // Latin text with one accent: UTF-8
        {"\xC3\xA9", "\x12\x01\x00\x00\x00\xE9\x00"s},       // only accents: two bytes each, UTF-16
        {"\xE5\xB1\x82", "\x12\x01\x00\x00\x00\x42\x5C"s},   // CJK
        {"\xF0\x9F\x98\x80", "\x12\x02\x00\x00\x00\x3D\xD8\x00\xDE"s},  // beyond the basic plane
        {"", "\x12\x00\x00\x00\x00"s},
    };
    for (const Case& c : cases) {
        ValueWriter writer;
        writer.WriteString(c.text);
        // Only the prefix is compared, because the text bytes follow it.
        EXPECT_EQ(writer.Bytes().substr(0, c.prefix.size()), c.prefix) << c.text;
        ValueReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadString(), c.text);
        // Ending at the full size shows the reader took exactly the bytes that were written.
        EXPECT_EQ(reader.Position(), writer.Bytes().size());
    }
}

TEST(ValueStream, ReadersAcceptEveryFormOfAKind)
{
    const std::string eightBitBytes = "\x06\x02\x41\xE9"s;
    ValueReader eightBit(eightBitBytes);
    // Stored 8-bit text comes back as UTF-8, so the accented byte grows to two.
    EXPECT_EQ(eightBit.ReadString(), "A\xC3\xA9");
    const std::string euroBytes = "\x0C\x01\x00\x00\x00\x80"s;
    ValueReader euro(euroBytes);
    EXPECT_EQ(euro.ReadString(), "\xE2\x82\xAC");

    // Four reals stored in different forms, integer forms included, are all accepted by ReadFloat.
    const std::string realBytes = "\x02\x05\x03\x00\x01\x13\x01\x00\x00\x00\x00\x00\x00\x00\x15\x00\x00\x00\x00\x00\x00\xF8\x3F"s;
    ValueReader reals(realBytes);
    EXPECT_EQ(reals.ReadFloat(), 5.0L);
    EXPECT_EQ(reals.ReadFloat(), 256.0L);
    EXPECT_EQ(reals.ReadFloat(), 1.0L);
    EXPECT_EQ(reals.ReadFloat(), 1.5L);

    ValueWriter writer;
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteFloat(0.1L);
    writer.WriteListBegin();
    writer.WriteListEnd();
    ValueReader reader(writer.Bytes());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    // Exact equality shows that a long double survives the round trip unchanged.
    EXPECT_EQ(reader.ReadFloat(), 0.1L);
    reader.ReadListBegin();
    // Right after the begin marker of an empty list, EndOfList is already true.
    EXPECT_TRUE(reader.EndOfList());
    reader.ReadListEnd();
}

TEST(ValueStream, WrongKindsAndTruncationAreReadErrors)
{
    struct Case {
        std::string bytes;
        int kind;  // 0 integer, 1 boolean, 2 real, 3 text, 4 list begin
        const char* message;
    };
    // A wrong leading tag gives the kind error, while a valid tag with missing bytes gives the
    // read error. This covers empty input and declared lengths far beyond the data.
    const Case cases[] = {
        {"\x09"s, 0, "Invalid property value"},
        {"\x13\x00\x00\x00\x00\x00\x00\x00\x00"s, 0, "Invalid property value"},
        {"\x02"s, 0, "Stream read error"},
        {"\x04\x01\x02"s, 0, "Stream read error"},
        {""s, 0, "Stream read error"},
        {"\x02\x01"s, 1, "Invalid property value"},
        {"\x06\x01\x41"s, 2, "Invalid property value"},
        {"\x05\x00\x00"s, 2, "Stream read error"},
        {"\x02\x01"s, 3, "Invalid property value"},
        {"\x06\x05\x41"s, 3, "Stream read error"},
        {"\x0C\xFF\xFF\xFF\xFF"s, 3, "Stream read error"},
        {"\x12\xFF\xFF\xFF\x7F\x41\x00"s, 3, "Stream read error"},
        {"\x14\x02\x00\x00"s, 3, "Stream read error"},
        {"\x00"s, 4, "Invalid property value"},
    };
    for (const Case& c : cases) {
        ValueReader reader(c.bytes);
        try {
            switch (c.kind) {
            case 0: reader.ReadInteger(); break;
            case 1: reader.ReadBoolean(); break;
            case 2: reader.ReadFloat(); break;
            case 3: reader.ReadString(); break;
            default: reader.ReadListBegin(); break;
            }
            // ADD_FAILURE rather than FAIL keeps the loop running through the remaining cases.
            ADD_FAILURE() << "no error for kind " << c.kind;
        } catch (const EReadError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
