#pragma once
// The one check a script-given save or cache name passes before it becomes a path.
#include <string>

namespace common_detail {

// Joins folder and name; throws ArgumentException when the name is empty, rooted or has a
// component that is "." or "..", so the result always stays inside folder.
std::string PathInside(const std::string& folder, const std::string& name);

}  // namespace common_detail
