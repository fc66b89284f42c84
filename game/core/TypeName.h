#pragma once

#include <string>
#include <typeinfo>

// The plain class name of a type, without namespaces or template arguments ("DialogManager"):
// the singletons name the objects they create after it.
std::string ShortTypeName(const std::type_info& type);
