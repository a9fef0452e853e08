#pragma once
// A native byte array as scripts hold it: an engine object of fixed size, shared by reference,
// so that a script and native code see the same bytes. Its size never changes, so a view of
// its bytes stays valid as long as the array is held.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class ByteArray final : public Object {
public:
    explicit ByteArray(size_t size = 0) : bytes_(size) {}
    explicit ByteArray(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    ByteArray(const uint8_t* data, size_t size) : bytes_(data, data + size) {}

    static std::shared_ptr<ByteArray> Make(size_t size) { return std::make_shared<ByteArray>(size); }
    static std::shared_ptr<ByteArray> Make(std::vector<uint8_t> bytes) { return std::make_shared<ByteArray>(std::move(bytes)); }

    size_t Length() const { return bytes_.size(); }
    uint8_t* Data() { return bytes_.data(); }
    const uint8_t* Data() const { return bytes_.data(); }
    uint8_t& operator[](size_t i) { return bytes_[i]; }
    uint8_t operator[](size_t i) const { return bytes_[i]; }
    std::span<uint8_t> Span() { return bytes_; }
    std::span<const uint8_t> Span() const { return bytes_; }
    const std::vector<uint8_t>& Vector() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

}  // namespace engine
