#pragma once
// Receivers of a web request's body. The client feeds the body in as it arrives and completes
// the receiver once the transfer has ended. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
class AssetBundle;
}

namespace engine::http {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    bool isDone() const { return done_; }
    // The body's bytes as received (receivers that keep none give an empty array).
    const std::vector<uint8_t>& data() const { return data_; }
    // The body decoded with the charset the response's "Content-Type" names, UTF-8 otherwise.
    std::string text() const;

    // Client side.
    virtual void ReceiveData(const uint8_t* bytes, size_t size) { data_.insert(data_.end(), bytes, bytes + size); }
    void Complete(const std::string& contentType, bool success);

protected:
    virtual void OnComplete(bool /*success*/) {}
    std::vector<uint8_t> data_;
    std::string contentType_;
    bool done_ = false;
};

class DownloadHandlerBuffer : public DownloadHandler {};

// Decodes the body into a readable texture; none when the body is no image or the request failed.
class DownloadHandlerTexture : public DownloadHandler {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

protected:
    void OnComplete(bool success) override;

private:
    std::shared_ptr<Texture2D> texture_;
};

// Opens the body as an asset bundle and drops the bytes, unless asked to keep them (the
// catalogue stores a downloaded bundle's file).
class DownloadHandlerAssetBundle : public DownloadHandler {
public:
    DownloadHandlerAssetBundle(std::string url, uint32_t crc) : url_(std::move(url)), crc_(crc) {}
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    void SetKeepBytes(bool keep) { keepBytes_ = keep; }
    const std::string& url() const { return url_; }
    uint32_t crc() const { return crc_; }

protected:
    void OnComplete(bool success) override;

private:
    std::string url_;
    uint32_t crc_;
    bool keepBytes_ = false;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine::http
