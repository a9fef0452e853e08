/*
 * Turns an unhandled exception into one error log entry carrying its message and stack.
 */
#include "engine/core/UnhandledError.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace engine {

void ReportUnhandledError(const std::exception& e) {
    log::Error(std::string("Unhandled exception: ") + e.what(), StackOf(e));
}

}  // namespace engine
