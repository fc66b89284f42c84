#pragma once

#include <string>
#include <variant>

// A value a data table can be searched by: the type of the key column decides which one a
// search must pass (an int for the id columns).
using TableKey = std::variant<int, float, std::string>;

// "int", "float" or "string", for messages.
const char* TableKeyTypeName(const TableKey& key);
