/*
 * Checks the arguments of a read into a buffer, throwing for the first that fails.
 */
#include "net/Stream.h"

#include "engine/core/Exception.h"

void Stream::CheckReadArguments(const engine::ByteArrayPtr& buffer, int offset, int count) {
    if (!buffer) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'buffer')");
    if (offset < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'offset')");
    if (count < 0) throw engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'count')");
    // The signs are checked first because of these casts. With length 10 and offset 12 the
    // subtraction wraps to a huge value, so the second test catches it; offset 10 with count 0
    // passes.
    if (buffer->Length() - static_cast<size_t>(offset) < static_cast<size_t>(count) || static_cast<size_t>(offset) > buffer->Length())
        throw engine::ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements from index to the end of the source collection.");
}
