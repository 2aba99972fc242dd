// The session key forms of --session-key and --session-key-file, one table:
// what each text gives (algorithm, length, the octets at both ends) or that
// it is refused. The golden cases show the messages and the decryption; this
// covers the forms around the key, which a message cannot tell apart.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string K16 = "5BAA61E4C9B93F3F0682250B6CF8331B";
const std::string K32 = "6973E780FD6B3886E3E3E595036340B213804EF33D7C29380B57039469557794";

struct form {
    std::string text;
    int algo; // -1: refused
    unsigned int len;
    unsigned char first, last;
};

TEST(SessionKey, EachFormGivesItsKeyOrIsRefused) {
    const form cases[] = {
        {"3:" + K16, 3, 16, 0x5b, 0x1b},
        {K16, 0, 16, 0x5b, 0x1b},
        {"9:" + K32, 9, 32, 0x69, 0x94},
        // gpg --show-session-key's line, sq decrypt --dump-session-key's.
        {"gpg: session key: '3:" + K16 + "'", 3, 16, 0x5b, 0x1b},
        {"Session key: " + K32, 0, 32, 0x69, 0x94},
        {"Session key: 9:" + K32, 9, 32, 0x69, 0x94},
        // Blanks around, a CR left at the end of a file's line, lower case.
        {"  3:" + K16 + " \t\r", 3, 16, 0x5b, 0x1b},
        {"\tgpg: session key: '3:" + K16 + "' ", 3, 16, 0x5b, 0x1b},
        {"3:5baa61e4c9b93f3f0682250b6cf8331b", 3, 16, 0x5b, 0x1b},
        // 24 octets without the algorithm: AES-192, Camellia-192, Triple-DES.
        {K16 + "0102030405060708", 0, 24, 0x5b, 0x08},
        // gpg's line cut short is no form: its words are not hexadecimal digits.
        {"gpg: session key: '3:" + K16, -1, 0, 0, 0},
        {"session key: " + K32, -1, 0, 0, 0},
        {"3: " + K16, -1, 0, 0, 0},
        {"3:" + K16 + "00", -1, 0, 0, 0},
        {K16 + "00", -1, 0, 0, 0},
        {"6:" + K16, -1, 0, 0, 0},
        {"14:" + K16, -1, 0, 0, 0},
        {"4294967299:" + K16, -1, 0, 0, 0},
        {"-1:" + K16, -1, 0, 0, 0},
        {"", -1, 0, 0, 0},
        {"   ", -1, 0, 0, 0},
    };
    for (const form &c : cases) {
        int algo = -2;
        unsigned char key[32] = {};
        unsigned int len = 99;
        char why[96] = {};
        bool ok = parse_session_key(c.text.data(), c.text.size(), algo, key, len, why);
        SCOPED_TRACE(c.text);
        if (c.algo < 0) {
            EXPECT_FALSE(ok);
            EXPECT_NE(why[0], 0);
            // The reason names no digits of the key.
            EXPECT_EQ(nullptr, strstr(why, "5BAA")) << why;
            continue;
        }
        ASSERT_TRUE(ok) << why;
        EXPECT_EQ(c.algo, algo);
        ASSERT_EQ(c.len, len);
        EXPECT_EQ(c.first, key[0]);
        EXPECT_EQ(c.last, key[len - 1]);
    }
}

} // namespace
