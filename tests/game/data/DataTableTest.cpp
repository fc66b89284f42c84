/*
 * Exercises the lookups and the strict JSON reading of the data tables on small tables built in
 * memory. Modes builds mode tables whose row names give each row's position, so Names can show
 * which of several equal ids came back and in what order. Caught turns an expected exception into
 * a value whose kind, parameter and message are then compared. The last test goes through JSON
 * instead and checks that an error points at the exact field and row.
 */
#include "game/data/BNDataTable.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/ConfigAI.h"
#include "game/data/ConfigGameMode.h"
#include "game/data/DataTableError.h"

namespace {

using Kind = DataTableError::Kind;

// A mode table whose ids are the given keys, each row named after its position.
ConfigGameMode Modes(const std::vector<int>& ids) {
    ConfigGameMode table;
    table.primaryKeyName = "id";
    for (size_t i = 0; i < ids.size(); ++i) {
        ConfigGameModeRecord row;
        row.id = ids[i];
        row.name = "row" + std::to_string(i);
        table.records.push_back(row);
    }
    return table;
}

// Flattens the row pointers to names, so one comparison covers both the choice of rows and their
// order.
std::vector<std::string> Names(const std::vector<const ConfigGameModeRecord*>& rows) {
    std::vector<std::string> names;
    for (const auto* row : rows) names.push_back(row->name);
    return names;
}

// Runs the call and returns a copy of the DataTableError it throws. Other exception types pass
// through and fail the test by themselves. When nothing is thrown, the failure is recorded and a
// placeholder returned, so the caller's checks can still run.
template <class Call>
DataTableError Caught(Call call) {
    try {
        call();
    } catch (const DataTableError& e) {
        return e;
    }
    ADD_FAILURE() << "no DataTableError was thrown";
    return DataTableError(Kind::Argument, "", "none");
}

TEST(DataTable, GetRecordScansInRowOrder) {
    // The ids are unsorted on purpose. A scan from the top still finds 9 in the last row, and of
    // the two rows with id 3 it returns the earlier one. An absent id gives a null pointer.
    const ConfigGameMode table = Modes({5, 3, 3, 9});
    EXPECT_EQ(table.GetRecord(3)->name, "row1");
    EXPECT_EQ(table.GetRecord(9)->name, "row3");
    EXPECT_EQ(table.GetRecord(4), nullptr);
}

TEST(DataTable, GetRecordsListsTheNearestEarlierRowsFirst) {
    // The middle of five rows is row 2, a hit. The one equal row before it comes first, then the
    // hit, then row 3, so this result looks like plain row order.
    const ConfigGameMode five = Modes({1, 2, 2, 2, 3});
    EXPECT_EQ(Names(*five.GetRecords(2)), (std::vector<std::string>{"row1", "row2", "row3"}));
    // The search meets row 3 first; rows 2 and 1 come before it, nearest first.
    const ConfigGameMode seven = Modes({1, 2, 2, 2, 2, 2, 3});
    EXPECT_EQ(Names(*seven.GetRecords(2)), (std::vector<std::string>{"row2", "row1", "row3", "row4", "row5"}));
    // An absent key gives an empty optional, not an empty list.
    EXPECT_FALSE(seven.GetRecords(4).has_value());
    // A miss returns the bitwise complement of the index where the key would be inserted. Key 4
    // belongs after all seven rows, so the result is ~7, which is -8; key 0 belongs in front, so
    // it is ~0, which is -1.
    EXPECT_EQ(seven.BinarySearch(0, 7, 4), ~7);
    EXPECT_EQ(seven.BinarySearch(0, 7, 0), ~0);
}

TEST(DataTable, SearchesCheckTheirArguments) {
    const ConfigGameMode table = Modes({1, 2, 3, 4, 5});
    struct Case {
        int index, length;
        Kind kind;
        const char* param;
        const char* message;
    };
    // The order of the checks matters: with -1 for both values, the index is the one reported. The
    // range check comes last; index 3 with length 3 would end at 6 in a table of 5 rows.
    const Case cases[] = {
        {-1, 2, Kind::ArgumentOutOfRange, "index", "index is less than the lower bound of array."},
        {0, -1, Kind::ArgumentOutOfRange, "length", "Value has to be >= 0."},
        {-1, -1, Kind::ArgumentOutOfRange, "index", "index is less than the lower bound of array."},
        {3, 3, Kind::Argument, "", "index and length do not specify a valid range in array."},
        {0, 6, Kind::Argument, "", "index and length do not specify a valid range in array."},
    };
    for (const Case& c : cases) {
        // Both searches must reject the same arguments with the same error, so each case runs
        // through both.
        for (const bool binary : {true, false}) {
            const DataTableError e = Caught(
                [&] { binary ? table.BinarySearch(c.index, c.length, 1) : table.NormalSearch(c.index, c.length, 1); });
            EXPECT_EQ(e.kind(), c.kind) << c.index << "," << c.length;
            EXPECT_EQ(e.paramName(), c.param);
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // An empty range starting just past the last row is valid and simply finds nothing.
    EXPECT_EQ(table.NormalSearch(5, 0, 1), -1);
    // The search covers rows 2 to 4, yet the result is the index in the whole table, 3, and not
    // the offset 1 within the range.
    EXPECT_EQ(table.BinarySearch(2, 3, 4), 3);
}

TEST(DataTable, AKeyOfAnotherTypeFailsTheComparison) {
    const ConfigGameMode table = Modes({1, 2, 3});
    // The linear search lets the cast error out as it is, while the binary search below wraps it
    // in an InvalidOperation error.
    EXPECT_EQ(Caught([&] { table.NormalSearch(0, 3, std::string("1")); }).kind(), Kind::InvalidCast);
    // Caught is not used here because it returns a plain DataTableError copy, which would cut off
    // a cause attached with std::throw_with_nested. Catching by reference keeps the thrown object
    // whole for std::rethrow_if_nested.
    try {
        table.BinarySearch(0, 3, 1.0f);
        ADD_FAILURE() << "a float key was compared with int ids";
    } catch (const DataTableError& e) {
        EXPECT_EQ(e.kind(), Kind::InvalidOperation);
        EXPECT_EQ(e.message(), "Comparing threw an exception.");
        try {
            std::rethrow_if_nested(e);
            ADD_FAILURE() << "the comparison's own error is not carried";
        } catch (const DataTableError& cause) {
            EXPECT_EQ(cause.kind(), Kind::InvalidCast);
            EXPECT_NE(std::string(cause.what()).find("float"), std::string::npos);
        }
    }
}

TEST(DataTable, AiLevelsOfADifficultyKeepRowOrder) {
    ConfigAI table;
    table.primaryKeyName = "id";
    // Rows 0 and 2 share difficulty 0 with another difficulty between them, so the filter must
    // skip a row and keep the order. No row has difficulty 3, although one has id 3.
    for (const auto& [id, difficulty] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 2}}) {
        ConfigAIRecord row;
        row.id = id;
        row.diffcult = difficulty;
        table.records.push_back(row);
    }
    std::vector<int> easy;
    for (const auto* row : table.GetAiLevel(0)) easy.push_back(row->id);
    EXPECT_EQ(easy, (std::vector<int>{0, 2}));
    EXPECT_TRUE(table.GetAiLevel(3).empty());
    EXPECT_EQ(table.GetRecord(3)->diffcult, 2);
}

TEST(DataTable, ReadingNamesTheFieldAndRowThatIsWrong) {
    const nlohmann::json row = {{"id", 0},           {"name", "STORY"}, {"reward", 10},  {"limit_time", 300},
                                {"trainer_img", ""}, {"rule", "r"},     {"difficult", 0}};
    struct Case {
        nlohmann::json document;
        const char* expected;
    };
    // One wrong field in an otherwise good row. It is placed second in its case, so the error has
    // to report index 1 and not just the first row.
    nlohmann::json badRow = row;
    badRow["reward"] = "ten";
    // The braces in {row} make an array of one row, while the bare row in the third case stays an
    // object and must be refused as "records".
    const Case cases[] = {
        {{{"primaryKeyName", "idd"}, {"records", {row}}}, "primaryKeyName: \"idd\" is not a column"},
        {{{"primaryKeyName", "id"}, {"records", {row, badRow}}}, "records[1].reward: expected a whole number"},
        {{{"primaryKeyName", "id"}, {"records", row}}, "records: expected an array"},
        {{{"primaryKeyName", "id"}}, "records: missing"},
        {{{"primaryKeyName", "id"}, {"records", {row}}, {"rows", 1}}, "rows: is not a field"},
    };
    for (const Case& c : cases) {
        try {
            c.document.get<ConfigGameMode>();
            ADD_FAILURE() << "accepted " << c.document.dump();
        } catch (const engine::JsonFieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // The same row in a well-formed document is accepted, which shows that the failures above come
    // from the changes made in each case.
    const ConfigGameMode read = nlohmann::json{{"primaryKeyName", "id"}, {"records", {row}}}.get<ConfigGameMode>();
    EXPECT_EQ(read.GetRecord(0)->name, "STORY");
}

}  // namespace
