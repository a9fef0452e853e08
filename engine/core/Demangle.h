#pragma once
// The readable name of a mangled C++ symbol or type name ("N3foo3BarE" -> "foo::Bar"); a name
// that is not mangled comes back as it is.
#include <string>

namespace engine {

std::string Demangle(const char* mangled);

}  // namespace engine
