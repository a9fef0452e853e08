#pragma once
// Names the return addresses of a captured native stack: one "  at " line per frame with the
// function and, where debug information exists, its file and line. Functions inlined into a
// frame get lines of their own, innermost first. A frame no module claims is left as its
// address; one without a symbol as its module and offset.
#include <span>
#include <string>

namespace engine {

std::string DescribeNativeFrames(std::span<void* const> returnAddresses);

}  // namespace engine
