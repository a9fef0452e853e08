#include "common/LevelHelper.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/text/Utf.h"

static std::string& BaseAddress() {
    static std::string address;
    return address;
}

void LevelHelper::SetServerBaseAddress(std::string address) { BaseAddress() = std::move(address); }
const std::string& LevelHelper::ServerBaseAddress() { return BaseAddress(); }

LevelHelper::LevelHelper() : levelCreatURL(ServerBaseAddress() + "/Level/GetLevelData?Level={0}") {}

namespace {

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    void operator()(char* s) const { curl_free(s); }
};

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

void LevelHelper::RequestLevel(const std::string& levelid) {
    // The id becomes part of a file name: one plain component only.
    if (!engine::files::IsPlainName(levelid))
        throw engine::ArgumentException("The level id \"" + levelid + "\" is not a plain file name.");
    if (ServerBaseAddress().empty()) throw engine::InvalidOperationException("No level-data server address is configured.");
    // Every byte but the unreserved ones is percent-encoded, so the id cannot reshape the query.
    std::unique_ptr<char, CurlDeleter> escaped(curl_easy_escape(nullptr, levelid.data(), int(levelid.size())));
    if (!escaped) throw engine::IOException("Could not encode the level id.");
    std::string address = levelCreatURL;
    address.replace(address.rfind("{0}"), 3, escaped.get());

    std::string text = GetHttpResponse(address, 5000);
    engine::log::Info(levelid);
    engine::files::WriteText(engine::App().dataPath + "/Res/Levels/Level" + levelid + ".txt", text);
}

std::string LevelHelper::GetHttpResponse(const std::string& url, int Timeout) {
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw engine::IOException("Could not start an HTTP request.");
    std::unique_ptr<curl_slist, CurlDeleter> headers(curl_slist_append(nullptr, "Content-Type: text/html;charset=UTF-8"));
    std::string body;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(Timeout));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OPERATION_TIMEDOUT) throw engine::IOException("The operation has timed out.");
    if (rc != CURLE_OK) throw engine::IOException(std::string("The request failed: ") + curl_easy_strerror(rc));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        throw engine::IOException("The remote server returned an error: (" + std::to_string(status) + ").");
    // Read as UTF-8 (a leading byte-order mark dropped); bytes that are not UTF-8 become U+FFFD.
    std::string_view bytes = body;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return engine::text::DecodeUtf8(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
