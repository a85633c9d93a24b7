/*
 * Checks the AMF3, JSON and XML readers, and the AMF3 and JSON writers, on small literal inputs.
 * Expected AMF3 values are mostly written as JSON, so those tests lean on parseJson() as well.
 * Broken input must end in an Error, and several tests also look for a telling word or a line
 * number in its message.
 */
#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Xml.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Expects two digits and one separator per byte, hence the step of 3. A trailing space does no
// harm, which lets the tests below join fragments.
Bytes hex(std::string_view digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 3)
        bytes.push_back(static_cast<std::byte>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Amf3, ReadsAndWritesTheFormatsOwnBytes) {
    // Each pair is checked in both directions. The integers sit at the edges of AMF3's
    // variable-length form: 127 and 128 differ in length, and 0x10000000 is one past the largest
    // integer, so it has to be written as a double.
    const std::pair<const char*, Value> cases[] = {
        {"04 7F", 127},
        {"04 81 00", 128},
        {"04 FF FF 7F", 0x1FFFFF},
        {"04 80 C0 80 00", 0x200000},
        {"04 BF FF FF FF", 0x0FFFFFFF},
        {"04 FF FF FF FF", -1},
        {"04 C0 80 80 00", -0x10000000},
        {"05 41 B0 00 00 00 00 00 00", 0x10000000},
        {"08 01 40 8F 40 00 00 00 00 00", Date{1000}},
        {"09 07 01 06 03 61 06 01 06 00", parseJson(R"(["a", "", "a"])")},
        {"0A 0B 01 03 61 0A 01 00 03 01 03 62 01 01", parseJson(R"({"a": {"a": true}, "b": null})")},
    };
    for (const auto& [bytes, value] : cases) {
        EXPECT_EQ(decodeAmf3(hex(bytes)), value) << bytes;
        EXPECT_EQ(encodeAmf3(value), hex(bytes)) << bytes;
    }
}

// Decoding only: these bytes are valid, but our own encoder need not choose the same form for the
// same value.
TEST(Amf3, ReadsWhatOtherWritersMayUse) {
    const std::pair<const char*, const char*> cases[] = {
        // Sealed members, then the same traits again, then the first object again.
        {"09 07 01 0A 13 03 50 03 78 04 01 0A 01 04 02 0A 02", R"([{"x": 1}, {"x": 2}, {"x": 1}])"},
        {"0A 1B 01 03 78 04 01 03 79 00 01", R"({"x": 1, "y": null})"},
        {"09 03 03 6B 03 01 02", R"({"k": true, "0": false})"},
    };
    for (const auto& [bytes, json] : cases)
        EXPECT_EQ(decodeAmf3(hex(bytes)), parseJson(json)) << bytes;
}

TEST(Amf3, RefusesBrokenAndHostileInput) {
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "09 03 01 ";
    std::string bomb = "09 51 01 09 01 01 "; // 40 lists, each of which holds the one before it twice
    // An even number is a reference to an earlier object, here object i. Up to i = 39 it is at
    // most 78 and fits in one byte. Unfolded, the 39 doublings would give 2^39 copies of the
    // innermost list from under 300 bytes.
    for (int i = 1; i < 40; ++i)
        bomb += fmt::format("09 05 01 09 {0:02X} 09 {0:02X} ", 2 * i);

    const std::pair<std::string, const char*> cases[] = {
        {"09 03 01 09 00", "cyclic"},   {deep, "too deeply"},   {bomb, "too large"},      {"06 FF FF FF FF", "trunc"},
        {"09 FF FF FF FF 01", "trunc"}, {"06 02", "reference"}, {"0A 07 01", "external"}, {"01 01", "follow"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([&] { decodeAmf3(hex(bytes)); }, ThrowsMessage<Error>(HasSubstr(reason))) << reason;

    const Bytes whole = encodeAmf3(parseJson(R"({"layers": [[{"x": 1.5, "name": "abc"}], null], "n": 70000})"));
    // Cuts the message at every length short of the whole, the empty one included; none may pass
    // as complete.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(decodeAmf3(ByteView(whole).first(size)), Error) << size;
}

TEST(Amf3, JsonIsNeverMistakenForIt) {
    // Tab and line feed are also the markers of an array and an object.
    for (const std::string lead : {"", " ", "\n", "\t", "\r\n", "\n\n", "\t\t"})
        EXPECT_THROW(decodeAmf3(asBytes(lead + "{\n\t\"settings\": {\"theme\": 0},\n\t\"layers\": []\n}\n")), Error);
}

TEST(Json, KeepsNumbersWholeOrRealAndRefusesBrokenInput) {
    // A whole number stays whole and 1.0 keeps its fraction, while 3000000000 does not fit a
    // signed 32-bit integer and comes back as a real.
    EXPECT_EQ(toJson(parseJson(R"([1, 1.0, 3000000000, {"a": "\n"}])")), R"([1,1.0,3000000000.0,{"a":"\n"}])");
    EXPECT_THAT([] { parseJson("{\n\"a\": }"); }, ThrowsMessage<Error>(HasSubstr("line 2")));
    // The brackets balance, so it is the depth alone that has to be refused.
    EXPECT_THROW(parseJson(std::string(100000, '[') + std::string(100000, ']')), Error);
}

TEST(Xml, ErrorsSayWhere) {
    EXPECT_THAT([] { parseXml("<a>\n<b>\n</a>"); }, ThrowsMessage<Error>(HasSubstr("line 3")));
    const XmlElement root = parseXml(R"(<data><item good="0.5" bad="1x"/></data>)");
    const XmlElement& item = *root.child("item");
    EXPECT_EQ(item.number("good"), 0.5);
    // The default of 1 must not hide an attribute that is present but malformed.
    EXPECT_THAT([&] { item.number("bad", 1); }, ThrowsMessage<Error>(HasSubstr("\"bad\" of <item>")));
}

} // namespace
} // namespace vrombo
