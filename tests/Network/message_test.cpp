#include "Network/message.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "Network/NetCodec.h"

namespace {

std::string zlibOf(const std::string& text) {
    std::string out;
    EXPECT_TRUE(Compress(text, out));
    return out;
}

// A message as the read path leaves it before decode_msg.
message serverFrame(uint32_t id, const std::string& body, uint32_t crc) {
    message m;
    m.set_id(id);
    m.set_length(static_cast<uint32_t>(body.size()));
    m.set_crc(crc);
    m.body() = body;
    return m;
}

}  // namespace

TEST(MessageEncode, RequestsCarryTheTextItsNulAndACrcOverBoth) {
    struct Case {
        std::string text;
        uint32_t id;
        std::string body;
    } cases[] = {
        {"", 1001, std::string("null\n\0", 6)},
        {"{}", 2008, std::string("{}\0", 3)},
        {"{\"a\":1}\n", 3001, std::string("{\"a\":1}\n\0", 9)},
    };
    for (const Case& c : cases) {
        message m;
        m.client_encode(c.text, c.id);
        EXPECT_EQ(m.get_id(), c.id);
        EXPECT_EQ(m.get_seqno(), 0u);
        EXPECT_EQ(m.get_length(), c.body.size());
        EXPECT_EQ(m.body(), c.body);
        EXPECT_EQ(m.get_crc(), static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(c.body.data()),
                                                           static_cast<uInt>(c.body.size()))));
        EXPECT_EQ(m.wire_bytes().size(), 16 + c.body.size());
    }
}

TEST(MessageEncode, HeaderIsLittleEndianOnTheWire) {
    message m;
    m.client_encode("", 1001);
    m.set_seqno(0x01020304);
    std::string wire = m.wire_bytes();
    ASSERT_EQ(wire.size(), 22u);
    EXPECT_EQ(static_cast<unsigned char>(wire[0]), 0xE9);  // 1001
    EXPECT_EQ(static_cast<unsigned char>(wire[1]), 0x03);
    EXPECT_EQ(static_cast<unsigned char>(wire[4]), 6);
    EXPECT_EQ(static_cast<unsigned char>(wire[12]), 0x04);
    EXPECT_EQ(static_cast<unsigned char>(wire[15]), 0x01);
}

TEST(FrameCrc, IsTheStandardReflectedCrc32) { EXPECT_EQ(frameCrc("123456789"), 0xCBF43926u); }

TEST(MessageDecode, ChecksLimitsCompressionAndCrc) {
    std::string exact(102400, 'a');
    std::string over(102401, 'a');
    std::string plain = "{\"x\":1}";
    struct Case {
        const char* name;
        uint32_t id;
        std::string body;
        uint32_t crc;
        bool ok;
    } cases[] = {
        {"compressed body", 2008, zlibOf(plain), frameCrc(plain), true},
        {"inflated exactly at the limit", 2008, zlibOf(exact), frameCrc(exact), true},
        {"inflated one byte over", 2008, zlibOf(over), frameCrc(over), false},
        {"crc mismatch", 2008, zlibOf(plain), frameCrc(plain) ^ 1, false},
        {"empty compressed body", 2008, "", frameCrc(""), false},
        {"not a zlib stream", 2008, "garbage", frameCrc("garbage"), false},
        {"plain body for id 0", 0, plain, frameCrc(plain), true},
        {"plain body at its limit", 0, exact, frameCrc(exact), true},
        {"plain body over its limit", 0, over, frameCrc(over), false},
    };
    for (const Case& c : cases) {
        message m = serverFrame(c.id, c.body, c.crc);
        EXPECT_EQ(m.decode_msg(c.id), c.ok) << c.name;
    }
}

TEST(MessageDecode, LeavesThePlainTextAndItsSizeInTheMessage) {
    std::string plain = "{\"gold\":5}";
    message m = serverFrame(2008, zlibOf(plain), frameCrc(plain));
    ASSERT_TRUE(m.decode_msg(2008));
    EXPECT_EQ(m.get_length(), plain.size());
    EXPECT_EQ(m.body_text(), plain);
    EXPECT_EQ(m.body().back(), '\0');
}

TEST(CredentialMask, HidesSecretValuesAndKeepsTheRest) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {R"({"pwd":"abc","uid":"u1"})", R"({"pwd":"***","uid":"u1"})"},
        {R"({"token": "t", "gm_login_str":"g"})", R"({"token": "***", "gm_login_str":"***"})"},
        {R"({"checkcodeandroid":"{\"orderId\":\"GPA.1\"}","signature":"c2ln"})",
         R"({"checkcodeandroid":"***","signature":"***"})"},
        {R"({"receipt":{"a":[1,2]},"signature":"s\"q","password":123})",
         R"({"receipt":"***","signature":"***","password":"***"})"},
        {R"({"uid":"pwd"})", R"({"uid":"pwd"})"},
        {R"(["pwd","x"])", R"(["pwd","x"])"},
        {R"({"pwd":"unterminated)", R"({"pwd":"***")"},
        {"null\n", "null\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(maskCredentials(c.in), c.out) << c.in;
}
