/*
 * Numbers the kinds of vibration feedback explicitly, since HapticsDemo casts plain integers to
 * them.
 */
#pragma once
#include <cstdint>

enum class HapticTypes : int32_t { Selection = 0, Success = 1, Warning = 2, Failure = 3, Light = 4, Medium = 5, Heavy = 6, None = 7 };
