/*
 * Turns a received body into text, a texture or a bundle. Complete acts once: it stores the
 * content type, lets OnComplete build the result from data_, and only then sets done_. Before
 * Complete, text() finds no charset and falls back to UTF-8.
 */
#include "engine/http/DownloadHandler.h"

#include <cctype>

#include "engine/assets/AssetBundle.h"
#include "engine/render/Texture.h"
#include "engine/text/Encoding.h"

namespace engine::http {

namespace {
// The charset parameter of a Content-Type value, without quotes; "" when none.
std::string CharsetOf(const std::string& contentType) {
    std::string lower;
    for (char c : contentType) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto at = lower.find("charset=");
    if (at == std::string::npos) return {};
    // Lowercasing keeps the length, so the offset fits the original value: `text/html;
    // charset="utf-8"; x` gives `"utf-8"; x`, cut at the semicolon and then stripped of quotes.
    std::string v = contentType.substr(at + 8);
    auto end = v.find(';');
    if (end != std::string::npos) v.resize(end);
    while (!v.empty() && (v.back() == ' ' || v.back() == '"' || v.back() == '\'')) v.pop_back();
    while (!v.empty() && (v.front() == ' ' || v.front() == '"' || v.front() == '\'')) v.erase(0, 1);
    return v;
}
}  // namespace

std::string DownloadHandler::text() const {
    auto charset = text::CharsetByName(CharsetOf(contentType_)).value_or(text::Charset::Utf8);
    return text::Decode(data_, charset);
}

void DownloadHandler::Complete(const std::string& contentType, bool success) {
    if (done_) return;
    contentType_ = contentType;
    OnComplete(success);
    done_ = true;
}

void DownloadHandlerTexture::OnComplete(bool success) {
    if (success) texture_ = Texture2D::Decode(data_);
}

void DownloadHandlerAssetBundle::OnComplete(bool success) {
    if (success) bundle_ = AssetBundle::LoadFromMemory(keepBytes_ ? data_ : std::move(data_), url_);
    // Runs on failure too, so a partial body is not held on.
    if (!keepBytes_) {
        data_.clear();
        data_.shrink_to_fit();
    }
}

}  // namespace engine::http
