#pragma once
// A number that does not fit the type it is converted to.
#include "engine/core/Exception.h"

namespace engine {
QM_DECLARE_EXCEPTION(ArithmeticException, Exception, "Overflow or underflow in the arithmetic operation.")
QM_DECLARE_EXCEPTION(OverflowException, ArithmeticException, "Arithmetic operation resulted in an overflow.")
}  // namespace engine
