#pragma once
// A stable sort that allocates nothing for short ranges: insertion sort up to a few dozen
// elements, std::stable_sort (which takes a buffer) beyond. The order it leaves is the one
// std::stable_sort leaves, since a stable sort's outcome is fixed by the comparison.
#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void StableSort(It first, It last, Less less) {
    constexpr std::ptrdiff_t kShort = 32;
    if (std::distance(first, last) > kShort) return std::stable_sort(first, last, less);
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}

}  // namespace engine
