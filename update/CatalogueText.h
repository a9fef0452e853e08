#pragma once
// Cutting catalogue texts into lines. The data folder's copy is read line by line (a line ends at
// a line feed, a carriage return or both); the package's and the server's copies are cut at line
// feeds only, so a carriage return stays at the end of the last field.
#include <string>
#include <string_view>
#include <vector>

namespace Rare {

std::vector<std::string_view> SplitLines(std::string_view text);
// Every piece between separators, empty ones included: "a||b" gives "a", "", "b".
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
inline std::vector<std::string_view> SplitAtLineFeeds(std::string_view text) { return SplitAt(text, '\n'); }

}  // namespace Rare
