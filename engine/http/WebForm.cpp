/*
 * Collects form parts in order and encodes them on demand. The first file switches the whole form
 * to multipart and fixes its boundary; text fields added before or after then become parts as
 * well. Since data() and contentType() both depend on that switch, take them after the last
 * addition, or the header may not describe the body.
 */
#include "engine/http/WebForm.h"

#include <random>

namespace engine::http {

namespace {
// Works on bytes, so a multi-byte character becomes several escapes. A space, 0x20, has the high
// half 2 and the low half 0 and becomes "%20", not "+".
std::string UrlEncode(const std::vector<uint8_t>& in) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (uint8_t c : in) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void Append(std::vector<uint8_t>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }
}  // namespace

void WebForm::AddField(const std::string& name, const std::string& value) {
    parts_.push_back(Part{name, std::vector<uint8_t>(value.begin(), value.end()), false, {}, {}});
}

void WebForm::AddBinaryData(const std::string& name, std::vector<uint8_t> contents, const std::string& fileName, const std::string& mimeType) {
    parts_.push_back(Part{name, std::move(contents), true, fileName.empty() ? name + ".dat" : fileName,
                          mimeType.empty() ? "application/octet-stream" : mimeType});
    // The boundary is made once and reused, because each part and the content type must carry the
    // same one.
    if (!multipart_) {
        multipart_ = true;
        std::random_device rd;
        std::mt19937 gen(rd());
        static const char* alnum = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        boundary_ = "----QuillmoorFormBoundary";
        for (int i = 0; i < 24; ++i) boundary_ += alnum[gen() % 62];
    }
}

std::vector<uint8_t> WebForm::data() const {
    std::vector<uint8_t> out;
    if (!multipart_) {
        // Fields a=1 and b="x y" give "a=1&b=x%20y"; a form without parts gives an empty body.
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (i) out.push_back('&');
            Append(out, UrlEncode(std::vector<uint8_t>(parts_[i].name.begin(), parts_[i].name.end())) + "=" + UrlEncode(parts_[i].value));
        }
        return out;
    }
    for (auto& p : parts_) {
        Append(out, "--" + boundary_ + "\r\nContent-Disposition: form-data; name=\"" + p.name + "\"");
        if (p.isFile) Append(out, "; filename=\"" + p.fileName + "\"\r\nContent-Type: " + p.mimeType);
        Append(out, "\r\n\r\n");
        out.insert(out.end(), p.value.begin(), p.value.end());
        // This line break belongs to the delimiter that follows, not to the value, so file bytes
        // arrive unchanged.
        Append(out, "\r\n");
    }
    // The two trailing dashes mark the end of the form.
    Append(out, "--" + boundary_ + "--\r\n");
    return out;
}

std::string WebForm::contentType() const {
    return multipart_ ? "multipart/form-data; boundary=" + boundary_ : "application/x-www-form-urlencoded";
}

}  // namespace engine::http
