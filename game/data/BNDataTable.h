#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/JsonReader.h"
#include "game/data/DataTableError.h"
#include "game/data/TableKey.h"

// A data table: rows of TRecord in asset order, and the name of the column that is its key.
// Tables are loaded once ({"primaryKeyName": "...", "records": [...]}) and then only read.
// Searches compare the key column with a value of the same type; the key column is looked up
// by name on the first search and kept.
template <class TRecord>
class BNDataTable {
public:
    // Reads one row's key column.
    using KeyReader = TableKey (*)(const TRecord&);

    virtual ~BNDataTable() = default;

    std::vector<TRecord> records;
    std::string primaryKeyName;

    // The first row, in row order, whose key equals value (a linear scan, so rows need not be
    // sorted); nullptr when none. Throws DataTableError for a value of another type.
    const TRecord* GetRecord(const TableKey& value) const;
    // Every row with that key, found by binary search (rows sorted by key, ascending): the rows
    // before the one the search meets, nearest first, then that row and the equal rows after it.
    // Nothing (not an empty list) when no row has the key.
    std::optional<std::vector<const TRecord*>> GetRecords(const TableKey& value) const;
    // The position of a row with that key in rows index … index + length − 1, or the bitwise
    // complement of where it would be inserted. Throws DataTableError for bad arguments, and an
    // InvalidOperation error "Comparing threw an exception." (the cause nested) for a value of
    // another type.
    int BinarySearch(int index, int length, const TableKey& value) const;
    // The position of the first row from index on, while the position is below length, whose key
    // equals value; −1 when none. Same argument errors; InvalidCast for a value of another type.
    int NormalSearch(int index, int length, const TableKey& value) const;

    // Fills the table from its JSON document, strictly: errors throw engine::JsonFieldError
    // naming the field and row ("records[3]: ...").
    void ReadFrom(const nlohmann::json& json);

protected:
    // The reader of the key column of that name, or nullptr when TRecord has no such column.
    virtual KeyReader KeyColumn(std::string_view name) const = 0;
    // The record type's name, for messages.
    virtual const char* RecordName() const = 0;

private:
    void CheckArguments(int index, int length) const;
    KeyReader PrimaryKey() const;
    int Compare(const TRecord& record, const TableKey& value) const;

    mutable KeyReader primaryKeyInfo = nullptr;
};

template <class TRecord>
const TRecord* BNDataTable<TRecord>::GetRecord(const TableKey& value) const {
    const int found = NormalSearch(0, static_cast<int>(records.size()), value);
    return found < 0 ? nullptr : &records[static_cast<size_t>(found)];
}

template <class TRecord>
std::optional<std::vector<const TRecord*>> BNDataTable<TRecord>::GetRecords(const TableKey& value) const {
    const int found = BinarySearch(0, static_cast<int>(records.size()), value);
    if (found < 0) return std::nullopt;
    std::vector<const TRecord*> rows;
    for (int i = found - 1; i >= 0 && Compare(records[static_cast<size_t>(i)], value) == 0; --i) {
        rows.push_back(&records[static_cast<size_t>(i)]);
    }
    for (int i = found; i < static_cast<int>(records.size()) && Compare(records[static_cast<size_t>(i)], value) == 0;
         ++i) {
        rows.push_back(&records[static_cast<size_t>(i)]);
    }
    return rows;
}

template <class TRecord>
int BNDataTable<TRecord>::BinarySearch(int index, int length, const TableKey& value) const {
    CheckArguments(index, length);
    PrimaryKey();
    int lo = index;
    int hi = index + length - 1;
    while (hi >= lo) {
        const int mid = lo + (hi - lo) / 2;
        int c = 0;
        try {
            c = Compare(records[static_cast<size_t>(mid)], value);
        } catch (const DataTableError&) {
            std::throw_with_nested(
                DataTableError(DataTableError::Kind::InvalidOperation, "", "Comparing threw an exception."));
        }
        if (c == 0) return mid;
        if (c > 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return ~lo;
}

template <class TRecord>
int BNDataTable<TRecord>::NormalSearch(int index, int length, const TableKey& value) const {
    CheckArguments(index, length);
    PrimaryKey();
    for (int i = index; i < length; ++i) {
        if (Compare(records[static_cast<size_t>(i)], value) == 0) return i;
    }
    return -1;
}

template <class TRecord>
void BNDataTable<TRecord>::CheckArguments(int index, int length) const {
    if (index < 0) {
        throw DataTableError(DataTableError::Kind::ArgumentOutOfRange, "index",
                             "index is less than the lower bound of array.");
    }
    if (length < 0) throw DataTableError(DataTableError::Kind::ArgumentOutOfRange, "length", "Value has to be >= 0.");
    if (static_cast<int>(records.size()) - length < index) {
        throw DataTableError(DataTableError::Kind::Argument, "",
                             "index and length do not specify a valid range in array.");
    }
}

template <class TRecord>
typename BNDataTable<TRecord>::KeyReader BNDataTable<TRecord>::PrimaryKey() const {
    if (!primaryKeyInfo) {
        primaryKeyInfo = KeyColumn(primaryKeyName);
        if (!primaryKeyInfo) {
            throw DataTableError(DataTableError::Kind::InvalidOperation, "",
                                 std::string(RecordName()) + " has no key column \"" + primaryKeyName + "\"");
        }
    }
    return primaryKeyInfo;
}

template <class TRecord>
int BNDataTable<TRecord>::Compare(const TRecord& record, const TableKey& value) const {
    const TableKey key = PrimaryKey()(record);
    if (key.index() != value.index()) {
        throw DataTableError(DataTableError::Kind::InvalidCast, "",
                             "the key column \"" + primaryKeyName + "\" of " + RecordName() + " holds " +
                                 TableKeyTypeName(key) + " values; a " + TableKeyTypeName(value) + " was searched for");
    }
    if (key < value) return -1;
    return value < key ? 1 : 0;
}

template <class TRecord>
void BNDataTable<TRecord>::ReadFrom(const nlohmann::json& json) {
    engine::JsonReader table = engine::JsonReader::Record(json, "a data table");
    table.Read("primaryKeyName", primaryKeyName);
    if (!KeyColumn(primaryKeyName)) {
        table.FailAt("primaryKeyName", "\"" + primaryKeyName + "\" is not a column of " + RecordName());
    }
    const std::vector<engine::JsonReader> rows = table.Field("records").Elements();
    table.RejectUnknownFields();
    records.clear();
    records.reserve(rows.size());
    for (const engine::JsonReader& row : rows) records.push_back(row.template Get<TRecord>());
    primaryKeyInfo = nullptr;
}
