/*
 * Builds the error's what() text, while the bare message and the argument name stay available
 * separately.
 */
#include "game/data/DataTableError.h"

#include <utility>

namespace {

// With "index" and "below zero" this gives: below zero (parameter "index").
std::string Full(const std::string& paramName, const std::string& message) {
    return paramName.empty() ? message : message + " (parameter \"" + paramName + "\")";
}

}  // namespace

// The base class is initialised first, so Full reads paramName before it is moved into the member.
DataTableError::DataTableError(Kind kind, std::string paramName, const std::string& message)
    : std::logic_error(Full(paramName, message)), kind_(kind), paramName_(std::move(paramName)), message_(message) {}
