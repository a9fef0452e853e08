#pragma once
// The platform's report of unhandled asynchronous errors: logged at error level with the stack.
#include <exception>

namespace engine {

void ReportUnhandledError(const std::exception& e);

}  // namespace engine
