/*
 * Compares SHA-256 and HMAC-SHA-256 results, as lowercase hex, with fixed expected digests.
 */
#include "engine/services/Sha256.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gives the bytes 0, 1, 2 and so on. The first is a zero byte, so a hash that stopped at a
// terminator would see an empty message; the cast wraps after 255, beyond the lengths used here.
std::string CountingBytes(size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Published test vectors, plus message lengths on each side of the padding boundaries
// (55/56 bytes fit one padded block or need two; 119/120 the same for two blocks).
TEST(Sha256Test, MatchesKnownDigests) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // Padding adds at least one marker byte and an eight-byte length to reach whole 64-byte
    // blocks: 55 + 9 = 64 just fits, 56 + 9 = 65 needs another block. The million letters fill
    // exactly 15625 blocks, so their padding is a block of its own.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {CountingBytes(55), "463eb28e72f82e0a96c0a4cc53690c571281131f672aa229e0d45ae59b598b59"},
        {CountingBytes(56), "da2ae4d6b36748f2a318f23e7ab1dfdf45acdc9d049bd80e59de82a60895f562"},
        {CountingBytes(63), "29af2686fd53374a36b0846694cc342177e428d1647515f078784d69cdb9e488"},
        {CountingBytes(64), "fdeab9acf3710362bd2658cdc9a29e8f9c757fcf9811603a8c447cd1d9151108"},
        {CountingBytes(119), "da18797ed7c3a777f0847f429724a2d8cd5138e6ed2895c3fa1a6d39d18f7ec6"},
        {CountingBytes(120), "f52b23db1fbb6ded89ef42a23ce0c8922c45f25c50b568a93bf1c075420bbb7c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sha256::ToHex(Sha256::Hash(c.message)), c.digest) << "length " << c.message.size();
    }
}

TEST(Sha256Test, HmacMatchesTheStandardVectors) {
    // This 20-byte key is below the 64-byte block and is filled up with zeros, the other path from
    // the 131-byte key below.
    EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // A key longer than a block is hashed first.
    EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(std::string(131, '\xaa'),
                                         "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

}  // namespace
}  // namespace engine
