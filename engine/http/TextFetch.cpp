/*
 * Performs one blocking GET and returns its body as text. FetchText builds an easy handle and
 * header list, lets Collect append each chunk to a local string, then checks the transfer result
 * before the HTTP status, and decodes last. The libcurl objects are held in unique_ptrs, so the
 * exceptions thrown on the way release them.
 */
#include "engine/http/TextFetch.h"

#include <curl/curl.h>

#include <memory>
#include <span>

#include "engine/core/Exception.h"
#include "engine/text/Utf.h"

namespace engine::http {

namespace {

// One deleter serves three libcurl types: the pointer type picks the overload, and so the matching
// release function.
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

std::string FetchText(const std::string& url, int timeoutMs, const std::vector<std::string>& headers) {
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw IOException("Could not start an HTTP request.");
    std::unique_ptr<curl_slist, CurlDeleter> list;
    for (const auto& h : headers) {
        curl_slist* grown = curl_slist_append(list.get(), h.c_str());
        if (!grown) throw IOException("Could not start an HTTP request.");
        // Append returns null on failure and leaves the old list owned by list. On success it
        // returns the same head for a non-empty list, so ownership is released first; reset alone
        // would free the list it had just stored.
        list.release();
        list.reset(grown);
    }
    std::string body;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Bounds the whole request, connecting and redirects included.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OPERATION_TIMEDOUT) throw IOException("The operation has timed out.");
    if (rc != CURLE_OK) throw IOException(std::string("The request failed: ") + curl_easy_strerror(rc));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // libcurl counts a 404 as a successful transfer unless told otherwise, so the status needs its
    // own check.
    if (status >= 400) throw IOException("The remote server returned an error: (" + std::to_string(status) + ").");
    std::string_view bytes = body;
    // substr clamps to the body's length, so a body under three bytes simply fails to match.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return text::DecodeUtf8(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string EscapeUrlComponent(std::string_view text) {
    std::unique_ptr<char, CurlDeleter> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())));
    if (!escaped) throw IOException("Could not encode \"" + std::string(text) + "\".");
    // The return value copies the text before libcurl's buffer is freed.
    return escaped.get();
}

}  // namespace engine::http
