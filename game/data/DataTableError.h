#pragma once

#include <stdexcept>
#include <string>

// A key search of a data table that was asked wrongly: arguments out of range, a key of the
// wrong type, a key column that does not exist. kind() says which; paramName() names the
// argument for the argument errors.
class DataTableError : public std::logic_error {
public:
    enum class Kind {
        ArgumentOutOfRange,  // index or length below zero
        Argument,            // index and length together leave the table
        InvalidOperation,    // a binary search whose comparison failed, or no such key column
        InvalidCast,         // a linear search given a key of another type
    };

    DataTableError(Kind kind, std::string paramName, const std::string& message);

    Kind kind() const { return kind_; }
    // The argument the error is about; empty when it is not about one.
    const std::string& paramName() const { return paramName_; }
    // The message without the argument name.
    const std::string& message() const { return message_; }

private:
    Kind kind_;
    std::string paramName_;
    std::string message_;
};
