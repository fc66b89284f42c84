/*
 * Checks how ParseJson and JsonReader report bad input. ParseJson does not throw: it returns a
 * document with either a value or a path, a problem and the two joined as an error. JsonReader
 * walks an already parsed value and throws JsonFieldError, whose path is built up on the way down,
 * as in records[1].id.
 */
#include "engine/resources/JsonReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct BadText {
    const char* what;
    std::string text;
    const char* path;     // the field named in the message
    const char* problem;  // a fragment of what is wrong
};

// Whatever the library refuses comes back as a message naming the field it was reading, so that
// a loader can say "file: field: problem" without knowing how the library failed.
TEST(ParseJson, EveryFailureNamesTheFieldBeingRead) {
    const std::vector<BadText> cases = {
        {"a number too large to hold", R"({"maxHP": 1e999})", "maxHP", "number overflow parsing '1e999'"},
        {"deep in records", R"({"records": [{"id": 0}, {"id": 1, "atk": [1, 2, -1e400]}]})", "records[1].atk[2]",
         "number overflow"},
        {"an element after nested ones", R"({"a": [[1], {"b": 2}, 1e999]})", "a[2]", "number overflow"},
        {"bad UTF-8 in a string", "{\"name\": \"Ash\xff\"}", "name", "invalid string"},
        {"bad UTF-8 in a key", "{\"ok\": 1, \"na\xffme\": 2}", "", "invalid string"},
        {"cut short in an object", R"({"records": [{"id": 3)", "records[0]", "unexpected end of input"},
        {"a missing comma", R"({"a": {"b": 1 "c": 2}})", "a", "syntax error"},
        {"not JSON at all", "coins=200", "", "syntax error"},
        {"empty", "", "", "unexpected end of input"},
        {"nested too deep", std::string(300, '[') + std::string(300, ']'), "", "nested deeper than 256 levels"},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::JsonDocument doc = engine::ParseJson(c.text);
        ASSERT_FALSE(doc.ok());
        EXPECT_TRUE(doc.value.is_null());
        EXPECT_EQ(doc.path, c.path);
        EXPECT_NE(doc.problem.find(c.problem), std::string::npos) << doc.problem;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(doc.problem.rfind("not valid JSON: ", 0), 0u) << doc.problem;
        // An empty path means no field could be named, and the error is then the problem alone,
        // without a leading colon.
        EXPECT_EQ(doc.error, doc.path.empty() ? doc.problem : doc.path + ": " + doc.problem);
        // Bad input bytes must not leak into the message. A byte such as 0xff fails this test
        // whether char is signed (below 0x20) or unsigned (above 0x7e).
        for (char ch : doc.error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << doc.error;
    }
}

TEST(ParseJson, AGoodDocumentReadsWhole) {
    const std::string text = R"({"records": [{"id": 1, "x": [0.5, -2]}, {"id": 2, "name": "Ashkar"}], "n": null})";
    const engine::JsonDocument doc = engine::ParseJson(text);
    ASSERT_TRUE(doc.ok()) << doc.error;
    EXPECT_EQ(doc.value, nlohmann::json::parse(text));

    // 200 levels stay within the limit of 256 that the 300-level case above exceeds.
    const std::string deep = std::string(200, '[') + "7" + std::string(200, ']');
    EXPECT_TRUE(engine::ParseJson(deep).ok()) << "nesting the game's own files could reach stays readable";
}

TEST(JsonReader, FieldErrorsCarryTheWholePath) {
    const engine::JsonDocument doc = engine::ParseJson(R"({"records": [{"id": 1}, {"id": "two"}], "extra": 0})");
    ASSERT_TRUE(doc.ok());
    engine::JsonReader root = engine::JsonReader::Record(doc.value, "a table");
    const std::vector<engine::JsonReader> rows = root.Field("records").Elements();
    ASSERT_EQ(rows.size(), 2u);
    // The rows are const, so the read goes through a temporary copy of the reader.
    EXPECT_EQ(engine::JsonReader(rows[0]).Int("id"), 1);
    try {
        engine::JsonReader(rows[1]).Int("id");
        // Reached only if Int does not throw; without it the catch block would be skipped and the
        // test would pass.
        FAIL() << "a string is no whole number";
    } catch (const engine::JsonFieldError& e) {
        EXPECT_EQ(e.path(), "records[1].id");
        EXPECT_STREQ(e.what(), "records[1].id: expected a whole number, found a string");
    }
    try {
        // Only "records" has been read through root, so "extra" is what remains to be named. The
        // check therefore belongs after the field reads.
        root.RejectUnknownFields();
        FAIL() << "extra was never read";
    } catch (const engine::JsonFieldError& e) {
        EXPECT_STREQ(e.what(), "extra: is not a field of a table");
    }
}

}  // namespace
