/*
 * Gives the two run modes of a composite command fixed 32-bit values.
 */
#pragma once
#include <cstdint>

enum class CompositeCommandMode : int32_t { SEQUENCE = 0, PARALLEL = 1 };
