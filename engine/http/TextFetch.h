#pragma once
// A blocking GET for development tools that wait for one small text (the level-data download).
// Game code uses WebRequest, which never blocks a frame. http and https only, also across
// redirects. Safe from any thread; each call has its own transfer.
#include <string>
#include <string_view>
#include <vector>

namespace engine::http {

// The body as UTF-8 text: a leading byte-order mark dropped, bytes that are not UTF-8 become
// U+FFFD. Throws IOException on a failed transfer ("The operation has timed out." after
// timeoutMs) and on a status of 400 or more.
std::string FetchText(const std::string& url, int timeoutMs, const std::vector<std::string>& headers = {});

// Percent-encodes every byte but the unreserved ones, so the text cannot reshape a query.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace engine::http
